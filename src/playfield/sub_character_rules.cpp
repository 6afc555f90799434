// What unlocks the sub-characters, what their levels cost and what they are good for.

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/sub_character.h"
#include "shell/play_info_manager.h"

namespace {

/// What each slot adds to the factor on the fever gauge's gain.
constexpr std::array kFeverShares{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.25f, 0.2f, 0.3f, 0.35f};

constexpr std::int64_t kGemsPerClone = 10;

// A level below 0 counts as 0, so the formulas below never turn a bonus into a penalty.
float LevelOf(int slot, int highest = charactercontrol::kMaxCharLevel) {
    return static_cast<float>(std::clamp(charactercontrol::GetSubCharLevel(slot), 0, highest));
}

/// 5 % off, and a quarter of a percent more for each level.
float PriceFactor(int slot) {
    // Level 4 gives 0.95 - 0.01 = 0.94 of the full price.
    return LevelOf(slot) * -0.25f / 100 + 0.95f;
}

}  // namespace

int charactercontrol::GetSubRodLevel(int slot) {
    return SubRodLevels.at(slot);
}

int charactercontrol::GetSubCharLevel(int slot) {
    return SubCharLevels.at(slot);
}

int charactercontrol::GetSubCloneLevel(int slot) {
    return SubCloneLevels.at(slot);
}

bool charactercontrol::IsSubShown(int slot) {
    return Instance && Instance->SubCharacters.at(slot)->IsShown();
}

bool charactercontrol::isCanOpenSub(int slot) {
    switch (slot) {
        case kAutoTouchItem: return PlayInfoManager::ClickCount >= 10'000;
        case kPotionSlot: return AbilityManager::IsComplete(AbilityManager::kSpecialPlatinum);
        case kWandSlot: return moneymanager::GetMaxItem2() >= 29;
        case kBuildSlot: return Builder::Floor >= 100;
        case kRouletteSlot: return PlayInfoManager::RulletCount >= 10;
        case kGoldSlot: return PlayInfoManager::GoldCount >= 100;
        case kCatSlot:
            // Only the slots numbered below the cat's are asked for, so the order of the slot
            // constants decides which companions must be owned first.
            return std::all_of(SubRodLevels.begin(), SubRodLevels.begin() + kCatSlot,
                               [](int level) { return level != kNotOwned; });
        case kRebirthSlot: return PlayInfoManager::PlayTime >= 3600;
        default: return true;
    }
}

std::string charactercontrol::GetCharacterMoneyPrice(int slot) {
    switch (slot) {
        // Prices are texts because 1 followed by 24 zeros is too large for a 64-bit integer.
        case kPotionSlot: return "1" + std::string(24, '0');
        case kWandSlot: return "3" + std::string(35, '0');
        default: return "";
    }
}

std::string charactercontrol::GetSubClonePrice(int card) {
    return std::to_string(kGemsPerClone * GetCloneCount(card));
}

bool charactercontrol::isSubRodMaxLevel(int slot) {
    return GetSubRodLevel(slot) == SubCharacter::kMaxWandLevel;
}

bool charactercontrol::isCanRodLevelup() {
    // Companions matter only once the money manager's own upgrades are at their maximum. The cat
    // is passed over below, as it takes no wand and would otherwise keep the answer true.
    if (!moneymanager::isMaxUpgradeItem2()) return true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot != kCatSlot && IsSubOwned(slot) && !isSubRodMaxLevel(slot)) return true;
    }
    return false;
}

void charactercontrol::BuySubRod(int slot) {
    SubRodLevels.at(slot) = Raised(GetSubRodLevel(slot), 0, SubCharacter::kMaxWandLevel);
    // The first wand is also what brings a companion onto the field. The treasure slot's recovery
    // check therefore runs just once here, when it appears, and not at later upgrades.
    if (!IsSubShown(slot)) {
        SubCharacters[slot]->SetShown(true);
        if (slot == kTreasureSlot) RecoverTimeCheck();
    }
    SetSubRod(slot);
}

void charactercontrol::BuySubLevel(int slot) {
    SubCharLevels.at(slot) = Raised(GetSubCharLevel(slot), 0, kMaxCharLevel);
}

void charactercontrol::BuySubClone(int card) {
    // Card 0 is the main character and the companions follow, so card 3 is slot 2. The reference
    // lets the next line write straight into the stored count.
    int& count = card == 0 ? MainCloneLevel : SubCloneLevels.at(card - 1);
    count = Raised(count, 1, kMaxClones);
    SetAllCloneCount();
}

Money charactercontrol::GetTotalMPG() {
    Money total = moneymanager::GetMPG();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (IsSubShown(slot)) total.AddMoney(Instance->SubCharacters[slot]->MPG);
    }
    // The achievement factor applies to the sum, thus to the companions' share as well.
    return total * AbilityManager::AddMPG;
}

float charactercontrol::GetSubFeverBonus() {
    float bonus = 1;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Shares add up and don't multiply: slots 0 and 2 together give 1 + 0.05 + 0.15 = 1.2. The
        // index is unchecked, so a new slot needs its own entry in the table.
        if (IsSubShown(slot)) bonus += kFeverShares[slot];
    }
    return bonus;
}

float charactercontrol::GetSubBuyPostionBonus() {
    // A factor of 1 leaves the price as it is while the companion is hidden. The two methods below
    // follow the same rule.
    return IsSubShown(kPotionSlot) ? PriceFactor(kPotionSlot) : 1;
}

float charactercontrol::GetSubBuyRodBonus() {
    return IsSubShown(kWandSlot) ? PriceFactor(kWandSlot) : 1;
}

float charactercontrol::GetSubBuildBonus() {
    return IsSubShown(kBuildSlot) ? PriceFactor(kBuildSlot) : 1;
}

float charactercontrol::GetSubRulletResultBonus() {
    // Level 5 gives 0.6 + 0.5 = 1.1. Without the companion the result is 0, not the neutral 1 of
    // the price factors.
    return IsSubShown(kRouletteSlot) ? LevelOf(kRouletteSlot) * 12 / 100 + 0.5f : 0;
}

float charactercontrol::GetSubGoldMoneyPowerBonus() {
    // Doubles at level 0 and grows by 0.08 a level: level 25 gives 2 + 2 = 4.
    return IsSubShown(kGoldSlot) ? 8 * LevelOf(kGoldSlot) / 100 + 2 : 1;
}

float charactercontrol::GetSubBonusItemReceiveTime() {
    // Each level takes off 30, so level 10 gives 3300. The cat has a highest level of its own,
    // which limits how far this can fall.
    return IsSubShown(kCatSlot) ? 3600 - 30 * LevelOf(kCatSlot, kMaxCatLevel) : 1;
}

float charactercontrol::GetSubBonusTreasureMoneyRate() {
    // One percent more for each level: level 30 gives 1.3.
    return IsSubShown(kTreasureSlot) ? LevelOf(kTreasureSlot) * 0.01f + 1 : 1;
}
