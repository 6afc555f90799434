/*
 * Draws the VIP room and handles its presses in the same call. The text that VIP_Check leaves in
 * VIP_Response_Message decides what appears: while there is any, it stands alone, and once it is
 * empty the benefits and two buttons take its place.
 */
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

namespace {

constexpr TextStyle kNote{.size = 25, .align = kCentre};
constexpr TextStyle kBenefit = kNote.Sized(35).Colored(kYellow).Unwrapped();

const Picture kCrown{"UI/vip_crown"};

}  // namespace

void ingameUI::GUI_VIP() {
    if (PageFrame("VIP ROOM", VIP_BG, kYellow)) {
        // Leaving the page also stops the check that was started for it.
        vip_check.Stop();
        SetMenuOff();
    }
    const gui::Group content(kPageContent);
    // Waiting and failure share this branch, so neither offers a button.
    if (!VIP_Response_Message.empty()) {
        gui::Label({30, 0, 580, kPageContent.height}, VIP_Response_Message, kNote.Sized(30).Verbatim());
        return;
    }

    gui::Texture({240, 30, 160, 120}, kCrown);
    gui::Label(
        {30, 165, 580, 50},
        IsVIPUser ? "당신은 VIP 유저입니다. VIP LEVEL : " + std::to_string(VIP_Level) : "당신은 VIP 유저가 아닙니다.",
        kNote);
    gui::Label({30, 250, 580, 110}, "VIP 혜택 1.\nVIP 레벨에 따라 잼 구입 보너스 지급", kBenefit);
    gui::Label({30, 385, 580, 110}, "VIP 혜택 2.\n10배 강력한 VIP 전용 룰렛 제공", kBenefit);
    gui::Label({30, 530, 580, 50}, "더 많은 VIP 혜택을 위해 계속 준비중!", kNote);

    if (gui::Button({50, 630, 260, 80}, "VIP 상점으로", Buy_Money_Button_Img)) {
        // The shop opens for VIPs only; others get a popup and stay here.
        if (IsVIPUser) {
            OpenMenu3();
        } else {
            SetPopup(Popup_str_NotVIP);
        }
    }
    if (gui::Button({330, 630, 260, 80}, "룰렛 돌리기", SilentButtonOf("UI/button"))) {
        MessageSound.Play();
        mState = MenuState::RulletVIP;
        SetReadyRullet(true);
    }
}
