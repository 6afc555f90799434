/*
 * Fills and lays out the popup: with a pitch of 160 + 12 = 172, three buttons start at x 28, 200
 * and 372, two at 114 and 286.
 */
#include "shell/start/start_popup.h"

void StartPopup::Open(std::string_view text, float font_size, Cancel cancel) {
    root_.active = true;
    PopupBox_Text.text = text;
    PopupBox_Text.style.size = font_size;

    constexpr float kPitch = kButton.width + 12;
    cancel_button_.active = cancel == Cancel::Offered;
    const float spread = cancel_button_.active ? kPitch : kPitch / 2;
    PopupBox_Button.position.x = kButton.x - spread;
    PopupBox_UpdateTip.position.x = kButton.x + spread;
}
