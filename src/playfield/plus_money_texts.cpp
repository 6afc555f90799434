#include "playfield/plus_money_texts.h"

#include "engine/random.h"
#include "engine/screen_rate.h"
#include "playfield/cast.h"
#include "shell/theme.h"

namespace {

constexpr TextStyle kSmall = kCaption.Sized(30).Unwrapped().Verbatim();
constexpr TextStyle kLarge = kSmall.Sized(60).Colored(kYellow);

/// Between the side tabs and the bingo card.
constexpr Rect kBox{58, 0, 440, 80};

/// How far above the character a text starts.
constexpr float kStartHeight = 4 * SpriteObject::kPixelsDown;
/// Above these lines a text fades, and is gone.
constexpr float kFadeLine = kScreen.height * (1 - 0.38f);
constexpr float kEndLine = kScreen.height * (1 - 0.45f);
/// The text of a character who stands further back than this would start above those lines. It takes the same way as
/// the main character's instead, lifted to begin at its own little cloud.
constexpr float kBackRows = 900;
/// Divided by the font size, this is the distance that a text rises in a second.
constexpr float kRise = 6 * kScreen.height;

}  // namespace

PlusMoneyTexts::PlusMoneyTxt::PlusMoneyTxt() : Text(Overlay(), kBox, "", kSmall) {
    active = false;
}

void PlusMoneyTexts::Show(const std::string& amount, Vec2 position, bool large) {
    PlusMoneyTxt& shown = texts_[plusmoney_index];
    plusmoney_index = (plusmoney_index + 1) % texts_.size();

    // The box stays where it is and the alignment places the text in it, so no amount is too long to stay in sight.
    const float x = position.x + Random::Between(-1.f, 1.f) * SpriteObject::kPixelsAcross;
    shown.style = (large ? kLarge : kSmall).Aligned({std::clamp((x - kBox.x) / kBox.width, 0.f, 1.f), 0.5f});
    shown.lift = std::max(kBackRows - position.y, 0.f);
    shown.position.y = (shown.lift > 0 ? kMainCharacter.feet.y - shown.lift : position.y) - kStartHeight;
    shown.depth = depth::kFloatingTexts - (large ? 10 : 0);
    shown.text.assign("+").append(amount);
    shown.tint = kWhite;
    shown.active = true;
}

void PlusMoneyTexts::Update(float seconds) {
    for (PlusMoneyTxt& shown : texts_) {
        if (!shown.active) continue;
        shown.position.y -= kRise / shown.style.size * seconds;
        if (shown.position.y < kFadeLine - shown.lift) shown.tint.a = Lerp(shown.tint.a, 0, 0.1f);
        if (shown.position.y < kEndLine - shown.lift) shown.active = false;
    }
}

void PlusMoneyTexts::Clear() {
    for (Text& shown : texts_) shown.active = false;
}
