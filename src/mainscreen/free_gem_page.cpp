/*
 * Draws the free-gem page whenever GUI_Page finds mState at OfferWall. It keeps no state of its
 * own: each button hands over to live_ops or starts a routine, and the bar button that opens the
 * page has already set the time scale to 0.
 */
#include <fmt/core.h>

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "services/services.h"
#include "shell/ingame_message_ui.h"

namespace {

const Picture kIllustration{"UI/free_gems"};

// The x of 174.5 centres the button on the 640-wide screen: 174.5 + 291 + 174.5 = 640.
bool WideButton(float y, std::string_view caption) {
    return gui::Button({174.5f, y, 291, 71}, caption, Buy_Money_Button_Img);
}

}  // namespace

void ingameUI::GUI_OfferWall() {
    if (PageFrame("무료 잼 충전소")) SetMenuOff();
    DrawGemCounter(fmt::format("보유 잼 : {}", moneymanager::GetJam()));
    gui::Texture({152, 290, 336, 216}, kIllustration);

    if (WideButton(560, "무료 잼 충전하기!")) Services::live_ops->OpenOfferwall();
    if (WideButton(655, "잼 충전 지급 확인")) {
        message->ClearUI();
        StartRoutine(RequestGiftBox());
    }
    if (WideButton(750, "이벤트 쿠폰 사용하기")) Services::live_ops->ShowCouponDialog(true);

    gui::Label(
        {30, 860, 580, 100},
        fmt::format("쿠폰이 사용되지 않을 때는\n{} 으로 문의해주세요.", Services::settings.coupon_support_address),
        kPanelText.Sized(20).Verbatim());
}
