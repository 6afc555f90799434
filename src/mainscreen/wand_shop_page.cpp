/*
 * Draws the wand shop for the character picked in Menu2_Char_Index and carries out purchases.
 * GUI_Menu2 builds a WandShelf on each call, and the shelf draws each row's texts and price button
 * and acts on a press. Card 0 buys through the shop's own levels, while a sub-character pays here
 * and advances its single count of steps. A purchase that returns true makes the full list scroll;
 * low-quality mode shows one row at a time instead.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/wand_pictures.h"
#include "mainscreen/wand_progress.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"

namespace {

/// The shop as one character sees it. The main character's levels are the shop's own; a sub-character has one count.
class WandShelf {
public:
    // Progress is read once here, so a sub-character's purchase shows on the next call, when the
    // shelf is built anew.
    explicit WandShelf(int card) : card_(card), progress_(WandProgress::OfCard(card)) {}

    int NextRow() const { return progress_.NextRow(); }

    /// Draws a wand's three lines from `texts_y` on, and its button. True when the list should follow a press.
    bool Offer(int row, float texts_y, float button_y) const {
        const Price_Node& wand = moneymanager::Menu2_Nodes[row];
        const int level = card_ == 0 ? wand.level : progress_.LevelOf(row);
        const bool is_complete = level >= Price_Node::kMaxWandLevel;

        gui::Label({50, texts_y, 560, 45}, wand.name, kShopText.Sized(30));
        gui::Label({50, texts_y + 45, 250, 45}, is_complete ? "LEVEL MAX" : "LEVEL " + std::to_string(level),
                   kShopText.Sized(30));
        // The button starts at x 308, so the line keeps to 250 wide until a complete wand leaves
        // it the whole row.
        gui::Label({50, texts_y + 90, is_complete ? 560.f : 250.f, 40}, wand.PerTouchAt(level).ToWon() + " / 터치",
                   kShopText.Sized(25));
        if (is_complete) return false;

        const Money cost = card_ == 0 ? moneymanager::WandCost(row) : SubCharacterWandCost(row, level);
        if (!gui::Button({308, button_y, 291, 71}, cost.ToWon(), Buy_Money_Button_Img.Sized(20))) return false;
        if (card_ != 0) return BuyForSubCharacter(row, cost);

        moneymanager::BuyMenu2(row);
        charactercontrol::Instance->SetRod();
        AbilityManager::OnBuyItem();
        return true;
    }

private:
    bool BuyForSubCharacter(int row, Money cost) const {
        // A sub-character has only one count, so paying for any other row would still raise the
        // next one. The wrong row is reported ahead of a lack of money.
        if (row != NextRow() || moneymanager::GetMoney() < cost) {
            Refuse(row != NextRow() ? kEarlierWandFirst : kShortOfMoney);
            return false;
        }
        moneymanager::SubMoney(cost);
        // Card 0 is the main character, so sub-characters are numbered from card 1 on.
        charactercontrol::Instance->BuySubRod(card_ - 1);
        CountUp(PlayInfoManager::BuyCount);
        AbilityManager::OnBuyMenu2(row);
        ingameUI::Instance->SetMessage(moneymanager::Menu2_Nodes[row].name + "구입!", ingameUI::GetMenu2Icon(row));
        return true;
    }

    int card_;
    WandProgress progress_;
};

}  // namespace

void ingameUI::GUI_Menu2() {
    if (PageFrame("마법봉 강화점")) mState = MenuState::Menu2_Sub;
    gui::Texture({24, 148, 72, 87}, Menu2_Characters(Menu2_Char_Index));
    const gui::Group content(kPageContent);
    const WandShelf shelf(Menu2_Char_Index);
    constexpr int kCount = moneymanager::kWandCount;

    if (IsLowQualityMode()) {
        // The result is dropped because there is no list to scroll.
        shelf.Offer(Menu2_NowItem_Index, 170, 420);
        DrawLyingWand({19, 299, 600, 89}, Menu2_NowItem_Index);
        RowArrows(Menu2_NowItem_Index, kCount);
        return;
    }
    // Only the rows in view are laid out, not all the wands.
    for (const int row : menu2.VisibleRows(kCount, kShopRowHeight, kPageContent.height)) {
        const Rect rect{0, menu2.RowTop(row, kShopRowHeight), 640, kShopRowHeight};
        DrawRow(rect, row, row < kCount - 1);
        if (shelf.Offer(row, rect.y + 20, rect.y + 70)) SetMenu2Scroll();
        DrawLyingWand({19, rect.y + 149, 600, 89}, row);
        // Drawn last so that it covers the texts and the wand. Only the row that the next purchase
        // raises stays bright.
        if (row != shelf.NextRow()) Shade(rect);
    }
}
