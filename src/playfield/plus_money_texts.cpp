#include "playfield/plus_money_texts.h"

#include "engine/random.h"
#include "engine/screen_rate.h"
#include "shell/theme.h"

namespace {

constexpr TextStyle kSmall = kCaption.Sized(30).Unwrapped().Verbatim();
constexpr TextStyle kLarge = kSmall.Sized(60).Colored(kYellow);

/// How far above the character a text starts.
constexpr float kStartHeight = 4 * SpriteObject::kPixelsDown;
/// Above these lines a text fades, and is gone.
constexpr float kFadeLine = kScreen.height * (1 - 0.38f);
constexpr float kEndLine = kScreen.height * (1 - 0.45f);
/// Divided by the font size, this is the distance that a text rises in a second.
constexpr float kRise = 6 * kScreen.height;

}  // namespace

PlusMoneyTexts::PlusMoneyTxt::PlusMoneyTxt() : Text(Overlay(), {4, 0, kScreen.width - 8, 80}, "", kSmall) {
    active = false;
}

void PlusMoneyTexts::Show(const std::string& amount, Vec2 position, bool large) {
    Text& shown = texts_[plusmoney_index];
    plusmoney_index = (plusmoney_index + 1) % texts_.size();

    // The box spans the screen and the alignment places the text in it, so no amount is too long to stay in sight.
    const float x = position.x + Random::Between(-1.f, 1.f) * SpriteObject::kPixelsAcross;
    shown.style = (large ? kLarge : kSmall).Aligned({std::clamp(x / kScreen.width, 0.f, 1.f), 0.5f});
    shown.position.y = position.y - kStartHeight;
    shown.depth = depth::kFloatingTexts - (large ? 10 : 0);
    shown.text.assign("+").append(amount);
    shown.tint = kWhite;
    shown.active = true;
}

void PlusMoneyTexts::Update(float seconds) {
    for (Text& shown : texts_) {
        if (!shown.active) continue;
        shown.position.y -= kRise / shown.style.size * seconds;
        if (shown.position.y < kFadeLine) shown.tint.a = Lerp(shown.tint.a, 0, 0.1f);
        if (shown.position.y < kEndLine) shown.active = false;
    }
}

void PlusMoneyTexts::Clear() {
    for (Text& shown : texts_) shown.active = false;
}
