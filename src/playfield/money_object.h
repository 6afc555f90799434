#pragma once

#include "engine/geometry.h"
#include "engine/picture.h"

/// One banknote, in world units. It hangs from a sinking pivot and swings like a falling leaf: fastest downward while
/// it hangs straight, not at all at the turning points. It lies on the ground for a while and then disappears.
class MoneyObject {
public:
    /// Starts it afresh, whatever it was doing. `speed` is in degrees a second; an `automatic` one is not from a hit,
    /// and falls behind those that are.
    void SetApear(Vec3 from, float speed, bool automatic);

    void Update(float seconds) {
        if (state_ == State::Falling) {
            Fall(seconds);
        } else if (state_ == State::Lying) {
            RemoveAtFloor(seconds);
        }
    }

    bool IsShown() const { return state_ != State::Hidden; }
    bool IsFalling() const { return state_ == State::Falling; }
    Vec3 Position() const { return position_; }
    /// Degrees, anticlockwise.
    float Tilt() const { return rate / 3; }
    /// 1 until it is about to disappear.
    float Opacity() const { return std::min(seconds_left_ / kFadeSeconds, 1.f); }

    Picture picture;
    float scale = 1;

private:
    enum class State { Hidden, Falling, Lying };

    static constexpr float kLyingSeconds = 10;
    static constexpr float kFadeSeconds = 0.4f;

    void Fall(float seconds);
    void RemoveAtFloor(float seconds) {
        seconds_left_ -= seconds;
        if (seconds_left_ <= 0) state_ = State::Hidden;
    }

    State state_ = State::Hidden;
    float seconds_left_ = 0;
    Vec3 position_;
    /// The swing's angle in degrees, 0 when it hangs straight, and its change per second.
    float rate = 0;
    float rate_var = 135;
    /// The pivot.
    float rootx = 0;
    float rooty = 0;
    float rootz = 0;
    /// Where it will lie.
    float bottom_y = 0;
    float bottom_z = 0;
    float dropspeed = 1;
};
