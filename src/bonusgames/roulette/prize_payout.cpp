/*
 * Pays the prizes that don't multiply an amount, and finds a substitute when the player can't take
 * one. PayPrize picks a payer by kind; gems and passes are credited at once, while wand and
 * character levels are only flagged on the ingameUI for a later step. A wand prize that can't be
 * given falls back to a character level, then to a clone, and finally to building levels, which
 * are given without a check.
 */
#include "bonusgames/roulette/prize_payout.h"

#include "bonusgames/roulette/prize_tables.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"

namespace {

// Pictures of the gem shop.
constexpr int kGemsPicture = 6;
constexpr int kTodayPassesPicture = 7;
constexpr int kPointPassesPicture = 8;

/// The building levels that stand in for a prize which nobody can take.
struct SpareFloors {
    int levels;
    const char* message;
};

// One building level is announced as ten floors, so the number and the message must change
// together.
constexpr SpareFloors kSpareFloors{1, "건물 10층 증축!"};
constexpr SpareFloors kVipSpareFloors{3, "건물 30층 증축!"};

void BuildInstead(ingameUI& ui, std::string_view explanation, SpareFloors floors = kSpareFloors) {
    ui.SetPopup(explanation);
    Builder::SetLevelUp(floors.levels);
    ui.SetMessage(floors.message);
}

// The last two steps of the fallback. Only the VIP wheel gets the larger building prize.
void CloneInstead(ingameUI& ui, PrizeSource source) {
    if (CanGiveClone()) {
        ui.SetPopup("보상 지급이 불가능해 캐릭터 복제가 대신 주어집니다.");
        ui.SetCharCloneBonus();
    } else if (source == PrizeSource::VIP) {
        BuildInstead(ui, "보상 지급이 불가능해 건물 30층 증축이 대신 주어집니다.", kVipSpareFloors);
    } else {
        BuildInstead(ui, "보상 지급이 불가능해 건물 10층 증축이 대신 주어집니다.");
    }
}

// A substitute ignores `levels`: three wand levels that can't be given turn into a single
// character level-up.
void PayWandLevels(ingameUI& ui, int levels, PrizeSource source) {
    if (charactercontrol::isCanRodLevelup()) {
        ui.Rullet_RodLevelup_val = levels;
    } else if (CanGiveCharacterLevel()) {
        ui.SetPopup("마법봉 레벨업이 더이상 불가능해 캐릭터 레벨업이 대신 주어집니다.");
        ui.isPointRullet_CharLevelup = true;
    } else {
        CloneInstead(ui, source);
    }
}

void PayCharacterLevel(ingameUI& ui, PrizeSource source) {
    if (CanGiveCharacterLevel()) {
        ui.isPointRullet_CharLevelup = true;
    } else if (source == PrizeSource::Today) {
        // The attendance wheel goes straight to the building here and doesn't try a clone first.
        BuildInstead(ui, "레벨업 가능한 캐릭터가 없습니다.\n\n건물 10층 증축이 대신 주어집니다.");
    } else {
        CloneInstead(ui, source);
    }
}

// Needs no source, since the attendance wheel is the only one with a clone slot.
void PayClone(ingameUI& ui) {
    if (CanGiveClone()) {
        ui.SetCharCloneBonus();
    } else {
        BuildInstead(ui, "복제 가능한 캐릭터가 없습니다.\n\n건물 10층 증축이 대신 주어집니다.");
    }
}

}  // namespace

bool CanGiveCharacterLevel() {
    // Only the listed sub-characters count. Owning 5, 6 or 7 below the top level doesn't make this
    // true.
    return std::ranges::any_of(kLevelledSubCharacters, [](int sub) {
        return charactercontrol::IsSubOwned(sub) &&
               charactercontrol::GetSubCharLevel(sub) < charactercontrol::kMaxCharLevel;
    });
}

bool CanGiveClone() {
    for (int sub = 0; sub < charactercontrol::GetMaxSubCharacter(); ++sub) {
        // The cat's slot never counts as room for a clone, and neither does a sub-character that
        // isn't owned.
        if (sub == charactercontrol::kCatSlot || !charactercontrol::IsSubOwned(sub)) continue;
        if (charactercontrol::GetSubCloneLevel(sub) < charactercontrol::kMaxClones) return true;
    }
    // With no room among the sub-characters, the main character decides, without an ownership
    // test.
    return charactercontrol::GetMainCloneCount() < charactercontrol::kMaxClones;
}

void PayPrize(ingameUI& ui, const Prize& prize, PrizeSource source) {
    switch (prize.kind) {
        case Prize::WandLevels: return PayWandLevels(ui, static_cast<int>(prize.amount), source);
        case Prize::CharacterLevel: return PayCharacterLevel(ui, source);
        case Prize::Clone: return PayClone(ui);
        case Prize::Passes:
            PlayInfoManager::AddPasses(prize.AmountText());
            return ui.SetMessage(
                std::string(prize.text),
                ingameUI::GetMenu3Icon(source == PrizeSource::Today ? kTodayPassesPicture : kPointPassesPicture));
        case Prize::Gems:
            moneymanager::AddJam(prize.AmountText());
            return ui.SetMessage(std::string(prize.text), ingameUI::GetMenu3Icon(kGemsPicture));
        case Prize::MoneyTimes:
        case Prize::IncomeTimes: return;
    }
}
