// The list of the server's gifts. Nothing in the game leads here at present.

#include <fmt/core.h>

#include "economy/money.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "shell/network_constant.h"

namespace {

// How a gift is shown; LookOf fills it and DrawGift hands it to DrawOffer.
struct GiftLook {
    std::string label;
    Picture icon;
};

// Accepts an amount with or without a comma. "5,3" passes "5" and the integer 3 to Money, and a
// second part that does not parse counts as 0; "12" goes to Money whole.
std::string WonIn(std::string_view amount) {
    const auto length = After(amount, ',');
    return (length ? Money(Before(amount, ','), ParseInteger(*length).value_or(0)) : Money(amount)).ToWon();
}

// Borrows the gem shop's pictures for four of the gift types. Money and income amounts pass
// through WonIn, while the counted gifts print the amount just as it came.
GiftLook LookOf(const GiftEntry& gift) {
    switch (gift.giftType) {
        case NetworkConstant::GIFT_TYPE_GEM: return {fmt::format("잼 {}개", gift.amount), ingameUI::GetMenu3Icon(6)};
        case NetworkConstant::GIFT_TYPE_MONEY: return {"돈 " + WonIn(gift.amount), ingameUI::GetMenu3Icon(11)};
        case NetworkConstant::GIFT_TYPE_MPS: return {"초당증가금 " + WonIn(gift.amount), ingameUI::GetMenu3Icon(9)};
        case NetworkConstant::GIFT_TYPE_MINIGAME:
            return {fmt::format("미니게임 이용권 {}개", gift.amount), ingameUI::GetMenu3Icon(8)};
        case NetworkConstant::GIFT_TYPE_GEMWING:
            return {fmt::format("날개잼 {}개", gift.amount), "Minigame/pay_wing_gem_0"};
        // An unknown type gets an empty label and picture, but DrawGift still draws it, so it does
        // not vanish from the list.
        default: return {};
    }
}

/// The server's dates end in a fraction of a second, ".0".
std::string ExpiryLine(std::string_view date) {
    // Cuts two characters whatever they are: "12:30:00.0" becomes "12:30:00". The min matters for
    // shorter strings, since removing more than the view holds is undefined behaviour.
    date.remove_suffix(std::min<std::size_t>(date.size(), 2));
    return fmt::format("유효기간 : {} 까지", date);
}

/// True when the player asks for it.
bool DrawGift(const GiftEntry& gift, float y) {
    gui::Label({180, y + 88, 260, 26}, gift.message2, kOfferText);
    gui::Label({180, y + 140, 260, 26}, ExpiryLine(gift.remaindate), kOfferText.Sized(16));
    const GiftLook look = LookOf(gift);
    return DrawOffer(y, look.icon, look.label, gift.message1, "선물받기");
}

}  // namespace

void ingameUI::GUI_GiftBox() {
    if (PageFrame("선물함")) SetMenuOff();
    DrawGemBalance();
    {
        const gui::Group content(kPageContent);
        const int count = static_cast<int>(GiftBox_List.size());
        // The query button appears only while the list is empty, in the space where the rows would
        // be.
        if (count == 0 && gui::Button({174.5f, 345, 291, 71}, "선물함 조회", Buy_Money_Button_Img)) {
            StartRoutine(RequestGiftBox());
        }
        for (const int row : gift.VisibleRows(count, kItemRowHeight, kPageContent.height)) {
            const float y = gift.RowTop(row, kItemRowHeight);
            DrawRow({0, y, 640, kItemRowHeight}, row, row < count - 1);
            // The receipt names the gift by its idx, not by its row, which is only a position in
            // the current list.
            if (DrawGift(GiftBox_List[row], y)) StartRoutine(RequestReceiptGift(GiftBox_List[row].idx));
        }
    }
    if (Option_Restore_Message.empty()) return;
    // The group has closed by now, so the shade is placed on the whole screen instead of inside
    // the page content. Nothing under it reacts, because OnGui disables page input while this
    // message is set; Update clears it at a touch once no request is waiting.
    Shade(kScreen, 0.75f);
    gui::Label(kScreen.Grown(-40), Option_Restore_Message, kCaption.Sized(30).Verbatim());
}
