#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

// Who stands where on the play field, and the measures of their pictures.

enum Pose { kIdlePose, kBlinkPose, kSwingPose, kFeverPoseUp, kFeverPoseDown, kPoseCount };

/// The measures that all characters of one size share. Offsets are from the feet, unless said otherwise.
struct Stature {
    Vec2 canvas;
    /// Within the canvas.
    Vec2 feet;
    Vec2 wand;
    /// From the wand's tip down to the fist.
    float wand_reach;
    float burst_size;
    float aura_size;
    float aura_height;
    float label_size;
    float label_drop;
};

inline constexpr Stature kMainStature{{220, 250}, {110, 238}, {89, 600}, 545, 170, 240, 100, 20, 20};
inline constexpr Stature kSubStature{{140, 160}, {70, 150}, {27, 132}, 110, 56, 130, 55, 16, 11};

/// Where the fist is in each pose, from the feet.
using Grips = std::array<Vec2, kPoseCount>;

inline constexpr Grips kMainGrips{{{66, -54}, {66, -54}, {68, -98}, {70, -100}, {72, -68}}};
inline constexpr Grips kNearGrips{{{41, -33}, {41, -33}, {42, -61}, {43, -62}, {45, -42}}};
inline constexpr Grips kMiddleGrips{{{37, -30}, {37, -30}, {38, -55}, {39, -56}, {40, -38}}};
inline constexpr Grips kFarGrips{{{36, -29}, {36, -29}, {37, -53}, {38, -54}, {39, -37}}};

struct CastMember {
    /// Its pictures are "Character/<name>_<pose>".
    std::string_view name;
    Vec2 feet;
    /// As for a character who faces right. Those right of the middle are drawn facing left.
    Grips grips;
    /// The centre of its own cloud.
    Vec2 cloud{};
    /// Whether it stands on a little cloud.
    bool perched = false;
    Stature stature = kSubStature;

    constexpr Vec2 Grip(Pose pose) const { return grips[pose] * Vec2{feet.x > kScreen.Centre().x ? -1.f : 1.f, 1}; }
};

inline constexpr CastMember kMainCharacter{"main", {320, 982}, kMainGrips, {}, false, kMainStature};

/// By slot.
inline constexpr std::array kSubCast{
    CastMember{"sub_0", {164, 932}, kNearGrips, {205, 775}},
    CastMember{"sub_1", {122, 612}, kFarGrips, {158, 459}, true},
    CastMember{"sub_2", {172, 746}, kMiddleGrips, {209, 592}},
    CastMember{"sub_3", {588, 1002}, kNearGrips, {547, 845}},
    CastMember{"sub_4", {456, 742}, kMiddleGrips, {419, 588}},
    CastMember{"sub_5", {472, 944}, kNearGrips, {431, 787}},
    CastMember{"sub_6", {226, 1014}, {}},
    CastMember{"sub_7", {500, 612}, kFarGrips, {464, 459}, true},
    CastMember{"sub_8", {52, 1002}, kNearGrips, {93, 845}},
};
