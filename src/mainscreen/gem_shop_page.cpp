/*
 * Draws the gem shop as a scrolling list and sells its rows. One row index ties together the text
 * in items, the price node in moneymanager::Menu3_Nodes and the item number handed to BuyMenu3, so
 * the three must keep the same order. A pressed button buys at once or goes through the
 * confirmation popup, which calls back later.
 */
#include <array>

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

namespace {

constexpr Color kVipRowTint{0.25f, 0.25f, 0.25f, 0.5f};

struct GemItem {
    std::string description;
    float font_size;
    // When false, the press itself buys, with no confirmation.
    bool asks_first = true;
};

}  // namespace

void ingameUI::GUI_Menu3() {
    if (IsVIPUser ? PageFrame("VIP 보석상점", VIP_BG, kYellow) : PageFrame("특별한 보석상점")) SetMenuOff();
    DrawGemCounter("잼 : " + moneymanager::NumToMoney(moneymanager::GetJam()));

    const std::array items{
        GemItem{"보유금이 2배!", 25},
        GemItem{"보유금이 1000배!!", 25},
        GemItem{"초당 증가금이 " + Menu3_MPS_Pow + " 증가!", 19},
        GemItem{Menu3_Moneybomb_Pow + "을 즉시 획득!", 19},
        GemItem{"손가락을 무조건 50개까지 활성화!", 19, false},
    };
    // Taken from the array's type, so a new entry lengthens the list by itself; Menu3_Nodes then
    // needs a node at the same index.
    constexpr int kCount = std::tuple_size_v<decltype(items)>;
    const TextStyle text = IsVIPUser ? kShopText.Colored(kWhite) : kShopText;

    const gui::Group content(kPageContent);
    for (const int row : menu3.VisibleRows(kCount, kItemRowHeight, kPageContent.height)) {
        const float y = menu3.RowTop(row, kItemRowHeight);
        const int number = moneymanager::kFirstGemItem + row;
        const Price_Node& node = moneymanager::Menu3_Nodes[row];
        const std::string price = node.price.number();

        DrawRow({0, y, 640, kItemRowHeight}, number, row < kCount - 1, IsVIPUser ? kVipRowTint : kWhite);
        gui::Texture({50, y + 10, 170, 170}, GetMenu3Icon(number));
        gui::Label({275, y + 20, 355, 40}, node.name, text.Sized(27));
        gui::Label({275, y + 55, 355, 45}, items[row].description, text.Sized(items[row].font_size));
        if (!gui::Button({368, y + 104, 251, 71}, price + " 잼", Buy_Money_Button_Img.Sized(20))) continue;

        if (items[row].asks_first) {
            // Captures number by value because the popup keeps the callback after this pass of the
            // loop has ended.
            const auto buy = [this, number] {
                moneymanager::BuyMenu3(number);
                RefreshMenu3Texts();
            };
            SetJamUsePopup(buy, price, "", true);
        } else {
            moneymanager::BuyMenu3(number);
        }
    }
}
