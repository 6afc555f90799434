// How far each page's list reaches, and where it opens.

#include <algorithm>

#include "bonusgames/offerwall/brightmoor_manager.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/wand_progress.h"
#include "playfield/charactercontrol.h"

namespace {

/// A list of rows of one height, which scrolls until only `end_height` pixels of them are left below the view's top.
struct ListShape {
    float row_height;
    float end_height;

    constexpr float OffsetOf(int row) const { return -row_height * static_cast<float>(row); }
    constexpr float Bound(std::size_t rows) const { return end_height - row_height * static_cast<float>(rows); }
};

constexpr ListShape kShop{kShopRowHeight, 762};
/// These two have a row for the main character before those that are counted.
constexpr ListShape kCards{kShopRowHeight, 508};
constexpr ListShape kChooser{146, 584};
constexpr ListShape kLevelChooser{146, 1168};
constexpr ListShape kItems{kItemRowHeight, 760};
constexpr float kOptionsBound = -120;

constexpr std::size_t kSubCharacters = charactercontrol::GetMaxSubCharacter();

}  // namespace

void ingameUI::UpdatePage() {
    switch (mState) {
        case MenuState::Menu1: menu1.MenuScroll(kShop.Bound(moneymanager::Menu1_Nodes.size())); break;
        case MenuState::Menu2_Sub: menu2_sub.MenuScroll(kCards.Bound(kSubCharacters)); break;
        case MenuState::Menu2: menu2.MenuScroll(kShop.Bound(moneymanager::Menu2_Nodes.size())); break;
        case MenuState::Menu3: menu3.MenuScroll(kItems.Bound(moneymanager::Menu3_Nodes.size())); break;
        case MenuState::Menu4: menu4.MenuScroll(kOptionsBound); break;
        case MenuState::GiftBox: gift.MenuScroll(kItems.Bound(GiftBox_List.size())); break;
        case MenuState::OfferWall_Brightmoor:
            offerwall.MenuScroll(kItems.Bound(BrightmoorManager::Instance->AdList.size()));
            break;
        case MenuState::Rullet:
        case MenuState::RulletToday:
        case MenuState::RulletPoint:
        case MenuState::RulletVIP:
        case MenuState::Rebirth: UpdateRulletButtons(); break;
        default: break;
    }

    if (Rullet_RodLevelup_val != -1) rullet_rod.MenuScroll(kChooser.Bound(kSubCharacters));
    if (isPointRullet_CharLevelup) rullet_char.MenuScroll(kLevelChooser.Bound(kSubCharacters));
    if (isVIPRullet_CharAddClone) rullet_clone.MenuScroll(kChooser.Bound(kSubCharacters));
}

float ingameUI::GetMenu2Scroll() const {
    if (mState == MenuState::Menu2_Sub) return menu2_sub.scroll;
    return mState == MenuState::Menu2 ? menu2.scroll : 0;
}

void ingameUI::SetMenu2Scroll() {
    const WandProgress wand = WandProgress::OfCard(Menu2_Char_Index);
    // The wand to buy next is the second row on the screen, as far as the ends of the list allow.
    menu2.JumpTo(std::clamp(kShop.OffsetOf(wand.NextRow() - 1), kShop.Bound(moneymanager::Menu2_Nodes.size()), 0.f));
}

void ingameUI::ScrollToPotionsInReach() {
    const auto& potions = moneymanager::Menu1_Nodes;
    const auto too_dear =
        std::ranges::find_if(potions, [](const Price_Node& potion) { return potion.price > moneymanager::GetMoney(); });
    const int last_affordable = std::max(static_cast<int>(too_dear - potions.begin()) - 1, 0);
    // The tutorial points at the first row, however rich the player is.
    Menu1_NowItem_Index = moneymanager::PassTutorial ? last_affordable : 0;
    menu1.JumpTo(kShop.OffsetOf(Menu1_NowItem_Index));
}

void ingameUI::ScrollToCatsCard() {
    constexpr int kTopCard = 5;
    menu2_sub.JumpTo(kCards.OffsetOf(kTopCard));
}

void ingameUI::OpenMinigamePassShop() {
    menu3.JumpTo(kItems.Bound(moneymanager::Menu3_Nodes.size()));
    OpenMenu3();
}
