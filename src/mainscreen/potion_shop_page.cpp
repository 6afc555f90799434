#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

namespace {

const gui::ButtonStyle kBuyButton = [] {
    gui::ButtonStyle style = Buy_Money_Button_Img.Sized(18);
    style.text = style.text.Unwrapped();
    return style;
}();

/// Where the three parts of a potion's entry begin.
struct Heights {
    float icon;
    float texts;
    float buttons;
};

void DrawBuyButtons(int row, float y) {
    const Price_Node& potion = moneymanager::Menu1_Nodes[row];
    const auto offers = [&](Rect rect, const std::string& caption) { return gui::Button(rect, caption, kBuyButton); };

    if (offers({410, y + 82, 210, 71}, "+1 : " + moneymanager::PotionCost(row, false).ToWon())) {
        moneymanager::BuyMenu1(row, false);
        AbilityManager::OnBuyItem();
    }
    if (potion.level + Price_Node::kPackSize < Price_Node::kMaxPotionLevel &&
        offers({190, y + 82, 210, 71}, "+10 : " + moneymanager::PotionCost(row, true).ToWon())) {
        moneymanager::BuyMenu1(row, true);
        AbilityManager::OnBuyItem();
    }
    if (offers({410, y, 210, 71}, "+MAX : 돈 되는만큼")) {
        moneymanager::BuyMenu1Infinity(row);
        AbilityManager::OnBuyItem();
    }
}

void DrawPotion(int row, Heights y) {
    const Price_Node& potion = moneymanager::Menu1_Nodes[row];
    const bool is_complete = potion.level >= Price_Node::kMaxPotionLevel;
    const Money income = potion.state * static_cast<float>(std::max(potion.level, 1));

    gui::Texture({10, y.icon, 170, 170}, ingameUI::GetMenu1Icon(row));
    gui::Label({190, y.texts, 435, 45}, potion.name, kShopText.Sized(30));
    gui::Label({190, y.texts + 45, 215, 45}, is_complete ? "LEVEL MAX" : "LEVEL " + std::to_string(potion.level),
               kShopText.Sized(30));
    gui::Label({190, y.texts + 90, 215, 45}, income.ToWon() + " / 초", kShopText.Sized(22));
    if (!is_complete) DrawBuyButtons(row, y.buttons);
}

}  // namespace

void ingameUI::GUI_Menu1() {
    if (PageFrame("마법약 판매점")) SetMenuOff();
    const gui::Group content(kPageContent);
    constexpr int kCount = moneymanager::kPotionCount;

    if (IsLowQualityMode()) {
        DrawPotion(Menu1_NowItem_Index, {.icon = 242, .texts = 170, .buttons = 325});
        RowArrows(Menu1_NowItem_Index, kCount);
        return;
    }
    for (const int row : menu1.VisibleRows(kCount, kShopRowHeight, kPageContent.height)) {
        const Rect rect{0, menu1.RowTop(row, kShopRowHeight), 640, kShopRowHeight};
        DrawRow(rect, row, row < kCount - 1);
        DrawPotion(row, {.icon = rect.y + 42, .texts = rect.y + 20, .buttons = rect.y + 75});
        if (moneymanager::GetMoney() < moneymanager::PotionCost(row, false)) Shade(rect);
    }
}
