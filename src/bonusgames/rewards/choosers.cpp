// The three choosers, in which the player picks who gets a wand's levels, a level or a clone.

#include <fmt/core.h>

#include <optional>

#include "bonusgames/roulette/prize_payout.h"
#include "economy/moneymanager.h"
#include "engine/text.h"
#include "mainscreen/character_upgrades.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/wand_progress.h"
#include "playfield/charactercontrol.h"
#include "playfield/sub_character.h"
#include "shell/network_constant.h"
#include "shell/theme.h"
#include "social/rank_war_info_manager.h"

namespace {

// A card is 0 for the main character and slot + 1 for a sub-character.
constexpr int kMainCard = 0;
// Cards are shifted by one against slots, since card 0 is the main character. Anything that
// indexes sub-characters must use card - 1.
constexpr int kCatCard = charactercontrol::kCatSlot + 1;

constexpr Rect kList{45, 238, 543, 730};
// Tied to the height of kList: 730 / 146 = 5 whole rows. Change one and the other has to follow,
// or a row is cut at the edge.
constexpr float kChoiceHeight = 146;
constexpr TextStyle kRowLabel{.size = 18, .color = {0.53f, 0.52f, 0.54f, 1}, .align = kMiddleLeft};

constexpr const char* kCatName = "귀여운 고양이";
constexpr const char* kNotOpened = "캐릭터 미개방";

// Only an Open row has a live button. Locked and AtTheTop draw a grey one with a reason on it, and
// Nothing draws no button at all.
struct Row {
    enum Offer { Nothing, Locked, AtTheTop, Open };

    int card;
    std::string label;
    Offer offer;
};

// row_at takes a position in the list, not a card. For wands and clones the two are equal, but the
// level list goes through kLevelledSubCharacters, so a pick is reported by the row's own card.
struct Chooser {
    int row_count;
    Row (*row_at)(int index);
    /// The button of an open row, and of one that is at the top.
    const char* pick;
    const char* at_the_top;
    /// Stands on the title strip.
    const char* emblem;
};

bool IsOwned(int card) {
    // The main character is tested first, so IsSubOwned is never asked about slot -1.
    return card == kMainCard || charactercontrol::IsSubOwned(card - 1);
}

/// Returns whether the row was picked.
bool DrawChoice(const Chooser& chooser, const Row& row, float y) {
    gui::Texture({20, y + 5, 111, 135}, Menu2_Characters(row.card));
    gui::Label({150, y, 222, kChoiceHeight}, row.label, kRowLabel);
    gui::Texture({16, y + kChoiceHeight - 2, kList.width - 32, 4}, Dotted_Line);
    if (row.offer == Row::Nothing) return false;

    const Rect button{380, y + 43, 150, 60};
    if (row.offer == Row::Open) return gui::Button(button, chooser.pick, Buy_Money_Button_Img.Sized(20));
    gui::Texture(button, kGrayButton.normal);
    gui::Label(button, row.offer == Row::Locked ? kNotOpened : chooser.at_the_top, kCaption.Sized(20));
    // Drawn last so that it darkens the picture, the label and the grey button together.
    if (row.offer == Row::Locked) Shade({7, y, kList.width - 7, kChoiceHeight}, 0.25f);
    return false;
}

/// Draws the chooser over everything but the popups. Returns the card that was picked.
std::optional<int> Choose(const ingameUI& ui, const Chooser& chooser, const ScrollList& list) {
    // Holds until Choose returns, so while a popup is open the rows are still drawn but their
    // buttons are disabled.
    gui::Enabled enabled(!ui.isOnPopup());
    gui::Blocker(kScreen);
    Shade();
    gui::Texture({45, 168, 550, 812}, kPanel);
    gui::Texture({45, 168, 550, 70}, "UI/title_strip");
    gui::Texture({170, 171, 300, 64}, chooser.emblem);

    // Five rows fill the view exactly, so only the bar tells that there are more.
    float offset = -list.scroll;
    gui::ScrollView view(kList, offset, kChoiceHeight * static_cast<float>(chooser.row_count), kScrollBar, 8);
    std::optional<int> picked;
    // Rows are built afresh on each draw and only for the visible part, so labels follow the
    // current levels. The loop runs on after a pick, because stopping would leave the rows below
    // undrawn for that frame.
    for (const int index : list.VisibleRows(chooser.row_count, kChoiceHeight, kList.height)) {
        const Row row = chooser.row_at(index);
        if (DrawChoice(chooser, row, kChoiceHeight * static_cast<float>(index))) picked = row.card;
    }
    return picked;
}

// Wands.

Money MoneyPerTouchOf(int card) {
    return card == kMainCard ? moneymanager::GetMPG() : charactercontrol::Instance->SubCharacters.at(card - 1)->MPG;
}

Row WandRow(int card) {
    // These two early returns guard what follows: the limit, the name and the money per touch are
    // looked up only for an owned card that is not the cat.
    if (card == kCatCard) return {card, kCatName, Row::Nothing};
    if (!IsOwned(card)) return {card, kNotOpened, Row::Nothing};
    const bool at_the_top =
        card == kMainCard ? moneymanager::isMaxUpgradeItem2() : charactercontrol::isSubRodMaxLevel(card - 1);
    return {card,
            fmt::format("{}\n터치당 증가금 : {}", moneymanager::Menu2_Nodes.at(WandProgress::OfCard(card).row).name,
                        MoneyPerTouchOf(card).ToMoneyWon()),
            at_the_top ? Row::AtTheTop : Row::Open};
}

constexpr Chooser kWandChooser{charactercontrol::kCardCount, WandRow, "마법봉 레벨업", "마법봉 최대치",
                               "Roulette/emblem_wand"};

// Levels.

std::string Discount(float price_factor) {
    // Takes the factor that the price is multiplied by, not the reduction: 0.85 gives (1 - 0.85) *
    // 100, shown as "15.0%".
    return FormatNumber((1 - price_factor) * 100, "0.0") + "%";
}

std::string EffectOf(int slot) {
    using Characters = charactercontrol;
    switch (slot) {
        case Characters::kPotionSlot: return "마법약 구입비용 감소 " + Discount(Characters::GetSubBuyPostionBonus());
        case Characters::kWandSlot: return "마법봉 구입비용 감소 " + Discount(Characters::GetSubBuyRodBonus());
        case Characters::kBuildSlot: return "증축비용 감소 " + Discount(Characters::GetSubBuildBonus());
        case Characters::kRouletteSlot: return "룰렛 10배이상 당첨확률 증가 ";
        case Characters::kGoldSlot:
            return "황금돈 배수 증가 " + FormatGeneral(Characters::GetSubGoldMoneyPowerBonus()) + "배";
        // Catches each slot not named above, so a sub-character added to kLevelledSubCharacters
        // needs its own case or it will be described by this effect.
        default:
            return "5분마다 비자금 획득 " + FormatNumber(Characters::GetSubBonusTreasureMoneyRate() * 100, "0.00") +
                   "%";
    }
}

Row LevelRow(int index) {
    const int slot = kLevelledSubCharacters.at(index);
    const int level = charactercontrol::GetSubCharLevel(slot);
    Row row{slot + 1, fmt::format("캐릭터 효과 : {}\n현재 레벨 : {}", EffectOf(slot), level), Row::Open};
    if (level >= charactercontrol::kMaxCharLevel) row.offer = Row::AtTheTop;
    // Tested after the level limit so that it wins: a character the player does not own shows as
    // locked whatever its level.
    if (!IsOwned(row.card)) row.offer = Row::Locked;
    return row;
}

constexpr Chooser kLevelChooser{kLevelledSubCharacters.size(), LevelRow, "레벨업", "레벨 최대치",
                                "Roulette/emblem_level"};

// Clones.

Row CloneRow(int card) {
    const int clones = charactercontrol::GetCloneCount(card);
    Row row{card, fmt::format("현재 복제수 : x{}", clones), Row::Open};
    // Later tests override earlier ones. An owned cat ends with no button, because the row is
    // replaced whole, while a cat not yet owned keeps its name and gets the locked button from the
    // last test.
    if (clones >= charactercontrol::kMaxClones) row.offer = Row::AtTheTop;
    if (card == kCatCard) row = {card, kCatName, Row::Nothing};
    if (!IsOwned(card)) row.offer = Row::Locked;
    return row;
}

constexpr Chooser kCloneChooser{charactercontrol::kCardCount, CloneRow, "복제", "복제 최대치", "Roulette/emblem_clone"};

}  // namespace

// Draws at most one chooser, in the order level, clone, wand, and a second pending prize keeps its
// flag until the first is settled. A flag is lowered only after a card was picked, so a chooser
// stays up from frame to frame until then.
void ingameUI::GUI_Choosers() {
    if (isPointRullet_CharLevelup) {
        if (const auto card = Choose(*this, kLevelChooser, rullet_char)) {
            GrantLevel(*card);
            isPointRullet_CharLevelup = false;
        }
    } else if (isVIPRullet_CharAddClone) {
        if (const auto card = Choose(*this, kCloneChooser, rullet_clone)) {
            GrantClone(*card);
            isVIPRullet_CharAddClone = false;
        }
    } else if (Rullet_RodLevelup_val != -1) {
        GUI_RulletRodSelect();
    }
}

void ingameUI::GUI_RulletRodSelect() {
    // Empty on every frame without a pick, and then the levels go on waiting.
    const auto card = Choose(*this, kWandChooser, rullet_rod);
    if (!card) return;

    if (*card == kMainCard) {
        moneymanager::Menu2LevelUp(Rullet_RodLevelup_val);
    } else {
        // The main character takes all levels in one call, but a sub-character gets one call per
        // level: a prize of 5 makes five BuySubRod calls.
        for (int level = 0; level < Rullet_RodLevelup_val; ++level) Character->BuySubRod(*card - 1);
    }
    SetMessage(*card == kMainCard ? "마법봉 레벨업!" : "마법봉 레벨 업!",
               GetMenu2Icon(WandProgress::OfCard(*card).row));
    if (NetworkConstant::isRankWarScene()) RankWarInfoManager::AddBonusStackRod(*card, Rullet_RodLevelup_val);
    SaveCharacters();
    RankWarInfoManager::SaveData();
    // -1 stands for no waiting prize. It is set last because the payment and the rank war record
    // above still read the number of levels.
    Rullet_RodLevelup_val = -1;
}
