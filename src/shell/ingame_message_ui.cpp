/*
 * Runs one message at a time off a single number, MessageBox, which gives the height of the text,
 * the opacity of the backdrop and the speed. SetMessage sets it to 0, OnGui draws and moves it on,
 * and from 2 on OnGui returns at once.
 */
#include "shell/ingame_message_ui.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "shell/theme.h"

namespace {

constexpr float kMiddle = 1;
constexpr float kEnd = 2;
constexpr float kHidden = 3;
constexpr float kIconGap = 50;

const Picture kBackdrop{"UI/message_plate"};

TextStyle StyleOf(std::string_view message, bool in_fever) {
    constexpr TextStyle kPlain = kCaption.Sized(50).Aligned(kTopCentre);
    // Fever outranks the golden style. The colour is drawn anew at each painting, so the text
    // flickers, with no channel below half.
    if (in_fever) {
        const auto light = [] { return Random::Between(0.5f, 1.f); };
        return kPlain.Sized(100).Colored({light(), light(), light(), 1});
    }
    return message.find("황금돈") != std::string_view::npos ? kPlain.Sized(75).Colored(kYellow) : kPlain;
}

}  // namespace

void IngameMessageUI::Load() {
    UI = ingameUI::Instance;
}

void IngameMessageUI::SetMessage(std::string message, Picture img, bool isError, float width, float height) {
    MessageBox = 0;
    MessageText = std::move(message);
    MessageImg = std::move(img);
    if (MessageImg) {
        img_width = width == -1 ? MessageImg.Size().x : width;
        img_height = height == -1 ? MessageImg.Size().y : height;
    }
    if (!IsFever()) (isError ? ErrorMessageSound : MessageSound).Play();
}

void IngameMessageUI::ClearUI() {
    MessageBox = kHidden;
}

void IngameMessageUI::OnGui() {
    if (MessageBox >= kEnd) return;
    const gui::Depth over_pages(depth::kDialog);
    // The speed falls from 2.08 a second at either end to 0.08 in the middle. Without the 0.08 the
    // message would creep towards 1 and never pass it.
    const float from_middle = std::abs(MessageBox - kMiddle);
    // The opacity is 0.5 in the middle and 0 at both ends, so the backdrop fades in and out.
    gui::Texture(kScreen, kBackdrop, kWhite.WithAlpha(0.5f - from_middle * 0.5f));

    // In real time, so that a page that stops the game does not leave the message hanging over it.
    MessageBox += (from_middle * 2 + 0.08f) * Time::RealDelta();
    if (MessageBox >= kEnd) MessageText.clear();
    if (!gui::IsPainting()) return;

    const float top = (MessageBox - kMiddle) * -kScreen.height + kScreen.Centre().y;
    gui::Label({0, top, kScreen.width, 1000}, MessageText, StyleOf(MessageText, IsFever()));
    gui::Texture({kScreen.Centre().x - img_width * 0.5f, top - kIconGap - img_height, img_width, img_height},
                 MessageImg);
}

bool IngameMessageUI::IsFever() const {
    return UI && UI->mState == ingameUI::MenuState::Fever;
}
