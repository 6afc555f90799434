/*
 * Shows the terms in a scrolling view above a tick box and a confirm button. AgreementScroll turns
 * the pointer and the wheel into a scroll position, which Draw hands to the view. Draw reports a
 * confirm press whether or not the box is ticked, so the caller has to read `agreement` too.
 */
#include "shell/start/terms_panel.h"

#include <utility>

#include "engine/files.h"
#include "engine/input.h"
#include "engine/text_layout.h"
#include "shell/theme.h"

namespace {

const Picture Agreement_BG{"Start/terms_panel"};
const Picture Agreement_Check{"Start/terms_check"};

constexpr Rect kView{60, 272, 520, 535};
constexpr float kTextWidth = kView.width - 16;
constexpr TextStyle kTerms = kPanelText.Aligned(kTopLeft);
/// The share of its speed that the coasting text loses each frame.
constexpr float kFriction = 0.05f;

}  // namespace

// The height is measured from `agreement_txt`, so that member has to stay declared before
// `text_height_`.
TermsPanel::TermsPanel()
    : agreement_txt(Files::ReadAsset("Text/terms.txt")),
      text_height_(MeasureText(agreement_txt, kTerms, kTextWidth).y + 8) {}

void TermsPanel::AgreementScroll() {
    const Vec2 pointer = Input::Pointer();
    const bool inside = kView.Contains(pointer);
    if (Input::Pressed()) {
        grabbed_ = inside;
        // Grabbed at y 500 with the text at 100, the root is 600; moving to y 460 then gives 600 -
        // 460 = 140, so the text follows the pointer.
        agree1_scroll_root = agree1_scroll_val + pointer.y;
    }
    if (grabbed_ && inside && Input::Held()) {
        before_agree1_scroll = std::exchange(agree1_scroll_val, agree1_scroll_root - pointer.y);
        agree1_scroll_speed = 0;
    }
    // The coasting speed is the last held frame's step, so a finger that rested before letting go
    // leaves none.
    if (grabbed_ && inside && Input::Released()) agree1_scroll_speed = agree1_scroll_val - before_agree1_scroll;

    // The view holds the position to the text when it is drawn.
    agree1_scroll_val += agree1_scroll_speed - Input::WheelDistance();
    agree1_scroll_speed = Lerp(agree1_scroll_speed, 0, kFriction);
}

bool TermsPanel::Draw() {
    gui::Texture({0, 132, 640, 871}, Agreement_BG);
    gui::Label({120, 173, 400, 60}, "이용약관", kCaption.Sized(36));
    {
        const gui::ScrollView view(kView, agree1_scroll_val, text_height_, kScrollBar, 5);
        gui::Label({0, 0, kTextWidth, text_height_}, agreement_txt, kTerms);
    }

    // The caption is part of the tick box.
    if (gui::Button({185, 827, 320, 42}, "", {.sound = kButtonSound})) agreement = !agreement;
    gui::Label({245, 827, 300, 42}, "약관에 동의합니다", kPanelText.Sized(24).Colored(kInk).Aligned(kMiddleLeft));
    if (agreement) gui::Texture({175, 811, 66, 47}, Agreement_Check);
    return gui::Button({233, 892, 214, 82}, "확인", Buy_Money_Button_Img);
}
