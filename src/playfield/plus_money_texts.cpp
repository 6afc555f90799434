#include "playfield/plus_money_texts.h"

#include "engine/random.h"
#include "engine/screen_rate.h"
#include "playfield/cast.h"
#include "shell/theme.h"

namespace {

constexpr TextStyle kSmall = kCaption.Sized(30).Unwrapped().Verbatim();
constexpr TextStyle kLarge = kSmall.Sized(60).Colored(kYellow);

/// The room between the side tabs and the bingo card.
constexpr Rect kWideLane{58, 0, 440, 80};
/// Eight sub-characters swing at once. Each keeps to a narrow lane through its own cloud, in which a long amount
/// shrinks, or their texts would cover one another.
constexpr float kNarrowLaneWidth = 170;
constexpr float kNarrowLaneInset = 15;

/// Where a text starts: above the main character's feet, or below the centre of a little cloud.
constexpr float kStartAboveFeet = 4 * SpriteObject::kPixelsDown;
constexpr float kStartBelowCloud = 25;
/// How far a text rises before it fades, and before it is gone. The main character's does so at 38 % and at 45 % of
/// the screen's height.
constexpr float kMainStart = kMainCharacter.feet.y - kStartAboveFeet;
constexpr float kFadeRise = kMainStart - kScreen.height * (1 - 0.38f);
constexpr float kEndRise = kMainStart - kScreen.height * (1 - 0.45f);
/// Divided by the font size, this is the distance that a text rises in a second.
constexpr float kRiseSpeed = 6 * kScreen.height;

Rect NarrowLane(Vec2 cloud) {
    const float inward = cloud.x < kScreen.Centre().x ? kNarrowLaneInset : -kNarrowLaneInset;
    return Rect::Around({cloud.x + inward, 0}, {kNarrowLaneWidth, kWideLane.height});
}

}  // namespace

PlusMoneyTexts::PlusMoneyTxt::PlusMoneyTxt() : Text(Overlay(), kWideLane, "", kSmall) {
    active = false;
}

void PlusMoneyTexts::Show(const std::string& amount, Vec2 position, bool main_character, bool large) {
    PlusMoneyTxt& shown = texts_[plusmoney_index];
    plusmoney_index = (plusmoney_index + 1) % texts_.size();

    // The alignment places the text in its lane, so no amount is too long to stay in sight.
    const Rect lane = main_character || large ? kWideLane : NarrowLane(position);
    const float x = position.x + Random::Between(-1.f, 1.f) * SpriteObject::kPixelsAcross;
    shown.style = (large ? kLarge : kSmall).Aligned({std::clamp((x - lane.x) / lane.width, 0.f, 1.f), 0.5f});
    shown.start_y = position.y + (main_character ? -kStartAboveFeet : kStartBelowCloud);
    shown.position = {lane.Centre().x, shown.start_y};
    shown.size = {lane.width, lane.height};
    shown.depth = depth::kFloatingTexts - (large ? 10 : main_character ? 1 : 0);
    shown.text.assign("+").append(amount);
    shown.tint = kWhite;
    shown.active = true;
}

void PlusMoneyTexts::Update(float seconds) {
    for (PlusMoneyTxt& shown : texts_) {
        if (!shown.active) continue;
        shown.position.y -= kRiseSpeed / shown.style.size * seconds;
        const float risen = shown.start_y - shown.position.y;
        if (risen > kFadeRise) shown.tint.a = Lerp(shown.tint.a, 0, 0.1f);
        if (risen > kEndRise) shown.active = false;
    }
}

void PlusMoneyTexts::Clear() {
    for (Text& shown : texts_) shown.active = false;
}
