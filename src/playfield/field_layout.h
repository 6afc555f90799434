#pragma once

#include "engine/screen_rate.h"

/// Depths under Node::World(), back to front.
namespace field_depth {

inline constexpr float kSky = 100;
inline constexpr float kFeverRays = 99;
inline constexpr float kHill = 98;
inline constexpr float kBuilding = 97;
inline constexpr float kGround = 96;
inline constexpr float kAmbientNote = 7.5f;
inline constexpr float kCloud = 7;
inline constexpr float kFinger = 5.5f;
inline constexpr float kHitNote = 4.5f;
/// Buttons and countdowns, which no banknote may bury.
inline constexpr float kSigns = 4;
inline constexpr float kFeverBanner = 2;

/// What stands or lies on the ground at this height, in world units, is the nearer the lower it is.
constexpr float OnGround(float world_y) {
    return (world_y + 5) * 0.91428566f + 7.5f;
}

}  // namespace field_depth

/// A sine that goes once round as `turns` goes from 0 to 1.
inline float Wave(float turns) {
    return std::sin(turns * 2 * std::numbers::pi_v<float>);
}

/// Starts at 1 and swings to rest as `progress` goes from 0 to 1, like jelly that was pushed.
inline float Wobble(float progress) {
    return (1 - progress) * (1 - progress) * Wave(0.25f + 1.5f * progress);
}
