/*
 * Draws a fading gleam and a row of sparkles over a rectangle for 1.4 seconds of real time.
 * RulletBonus only notes the moment it began, and Draw works out everything from the time since
 * then, so calling it again restarts the flash.
 */
#include "bonusgames/roulette/bonus_flash.h"

#include "engine/clock.h"
#include "shell/theme.h"

namespace {

constexpr float kSeconds = 1.4f;
constexpr int kSparkles = 9;
constexpr float kSparkleSize = 44;
/// The share of the flash for which each sparkle shines.
constexpr float kSparkleLife = 0.5f;

const Picture kGleam{"Roulette/gleam"};
const Picture kSparkle{"Field/sparkle_gold"};

/// Rises from 0 to 1 and falls back while `progress` goes from 0 to 1.
float Swell(float progress) {
    return std::sin(progress * std::numbers::pi_v<float>);
}

}  // namespace

BonusFlash::BonusFlash(Rect amount) : Node(Overlay(), {.depth = depth::kRouletteBoard}), amount_(amount) {}

void BonusFlash::RulletBonus() {
    began_ = Time::RealNow();
}

void BonusFlash::Draw(DrawList& layer, const Placement& placement) const {
    if (!began_ || Time::RealNow() >= *began_ + kSeconds) return;
    const float progress = static_cast<float>(Time::RealNow() - *began_) / kSeconds;

    Placement fading = placement;
    fading.tint.a = Swell(progress);
    fading.Add(layer, kGleam, amount_.Grown(14));

    for (int i = 0; i < kSparkles; ++i) {
        const float along = static_cast<float>(i) / (kSparkles - 1);
        // Sparkles start one after another from left to right: the first shines from progress 0 to
        // 0.5, the middle one from 0.25 to 0.75, the last from 0.5 to 1.
        const float age = (progress - along * (1 - kSparkleLife)) / kSparkleLife;
        if (age <= 0 || age >= 1) continue;
        // Odd sparkles sit on the top edge, even ones on the bottom.
        const Vec2 centre{amount_.x + along * amount_.width, i % 2 ? amount_.y : amount_.Bottom()};
        const float size = kSparkleSize * Swell(age);
        placement.Add(layer, kSparkle, Rect::Around(centre, {size, size}));
    }
}
