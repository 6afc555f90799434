/*
 * Moves one banknote from its release to the ground as a pendulum of length 1 whose pivot sinks.
 * SetApear picks the swing's direction and the landing place in advance, and Fall runs until the
 * note crosses that height.
 */
#include "playfield/money_object.h"

#include "engine/random.h"
#include "playfield/field_layout.h"

namespace {

constexpr float kTurningAngle = 90;
constexpr float kRadiansPerDegree = 0.017453292f;

// The near and the far edge of the ground.
constexpr float kLowestFloor = -8.5f;
constexpr float kHighestFloor = -5;

}  // namespace

void MoneyObject::SetApear(Vec3 from, float speed, bool automatic) {
    state_ = State::Falling;
    seconds_left_ = kLyingSeconds;
    rootx = from.x;
    rooty = from.y;
    rootz = automatic ? field_depth::kAmbientNote : field_depth::kHitNote;
    position_ = {rootx, rooty - 1, rootz};
    rate = 0;
    rate_var = Random::Between(0.f, 1.f) >= 0.5f ? -speed : speed;
    // A faster swing also sinks faster: 144 degrees a second gives 1.1, while 45 would give no
    // sinking at all.
    dropspeed = (speed / 45 - 1) * 0.5f;
    bottom_y = Random::Between(kLowestFloor, kHighestFloor);
    bottom_z = field_depth::OnGround(bottom_y);
}

void MoneyObject::Fall(float seconds) {
    if (std::abs(rate) > kTurningAngle) {
        // Put back to exactly 90 before turning round; left beyond it, a short next frame could
        // find it still outside and reverse it again.
        rate = std::copysign(kTurningAngle, rate);
        rate_var = -rate_var;
    }
    rate += rate_var * seconds;

    const float angle = rate * kRadiansPerDegree;
    const float hang = std::abs(std::cos(angle));
    rooty += hang * dropspeed * seconds * -2;
    position_ = {rootx + std::sin(angle), rooty - hang, rootz};

    if (position_.y > bottom_y) return;
    // From here the note is sorted by its place on the ground, no longer by its falling layer.
    position_ = {position_.x, bottom_y, bottom_z};
    state_ = State::Lying;
}
