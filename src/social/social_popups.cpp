/*
 * Draws three popups on a common base of shade, panel and text, with fixed button places that suit
 * a frame 387 wide at x 126.5. No state is kept here: a press is returned as the answer or empties
 * the caller's text.
 */
#include "social/social_popups.h"

namespace {

constexpr float kButtonRow = 80;
constexpr TextStyle kText = kPanelText.Sized(20).Verbatim();

bool PopupButton(Rect frame, float x, std::string_view caption, const gui::ButtonStyle& style) {
    return gui::Button({x, frame.Bottom() - 88, 171, 72}, caption, style.Sized(30));
}

void DrawPopup(Rect frame, std::string_view text, const TextStyle& style, float room_for_buttons) {
    Shade();
    gui::Texture(frame, kPanel);
    gui::Label(Rect{frame.x, frame.y, frame.width, frame.height - room_for_buttons}.Grown(-18), text, style);
}

}  // namespace

void DrawWaitPopup(Rect frame, std::string_view text) {
    DrawPopup(frame, text, kText, 0);
}

Answer DrawQuestionPopup(Rect frame, std::string_view text) {
    DrawPopup(frame, text, kText.Unwrapped(), kButtonRow);
    // Both buttons are drawn before either is judged; a short circuit would drop the second one in
    // the frame of a press.
    const bool yes = PopupButton(frame, 141.5f, "예", kGreenButton);
    const bool no = PopupButton(frame, 327.5f, "아니오", kGrayButton);
    return yes ? Answer::Yes : no ? Answer::No : Answer::None;
}

void DrawResultPopup(std::string& result) {
    DrawPopup(kTallPopup, result, kText, kButtonRow);
    if (PopupButton(kTallPopup, 234.5f, "확인", kGreenButton)) result.clear();
}
