/*
 * Builds and moves the scenery behind the play and the banner of a fever. The backdrop pushes its
 * drifting clouds along a little with each Update. The banner leaves time to its animator: the
 * clip hands its progress to Pose, which works out the whole look from the seconds passed, and the
 * clip's closing event switches the root off, so the banner is shown until then.
 */
#include "playfield/scenery.h"

#include "playfield/fever_timing.h"
#include "playfield/field_layout.h"
#include "shell/theme.h"

namespace {

/// The landscape is wider than the screen by this much on each side.
constexpr float kOverhang = 60;

constexpr float kRayDegreesPerSecond = 20;
constexpr float kBannerFadeSeconds = 0.25f;

Sprite Landscape(const char* picture, float top, float depth) {
    return {Node::World(), picture, {.position = {-kOverhang, top}, .pivot = kTopLeft, .depth = depth}};
}

Sprite Drifter(Node& sky, Vec2 position, float width) {
    return {sky, "Field/drifting_cloud", {.position = position, .size = Vec2{width, width * 0.4f}}};
}

}  // namespace

Backdrop::Backdrop()
    : sky_(Landscape("Field/sky", 0, field_depth::kSky)),
      drifters_{Drifter(sky_, {170, 290}, 130), Drifter(sky_, {540, 420}, 90)},
      hill_(Landscape("Field/hill", 540, field_depth::kHill)),
      ground_(Landscape("Field/ground", 800, field_depth::kGround)) {}

void Backdrop::Update(float seconds) {
    for (Sprite& drifter : drifters_) {
        // The larger ones seem nearer, so they pass faster.
        const float width = drifter.size.value_or(Vec2{}).x;
        // A cloud 130 wide moves 6.5 units a second, one 90 wide only 4.5.
        drifter.position.x += width / 20 * seconds;
        if (drifter.position.x > kScreen.width + kOverhang + width) drifter.position.x = -width;
    }
}

FeverBanner::FeverBanner()
    : root_(Node::World(), {.active = false}),
      rays_(root_, "Field/fever_rays", {.position = {320, 310}, .depth = field_depth::kFeverRays}),
      banner_(root_, "Field/fever_banner", {.position = {320, 476}, .depth = field_depth::kFeverBanner}),
      FeverLabel(banner_, Rect::Around({}, {240, 70}), "FEVER!", kCaption.Sized(46)),
      clip_{.length = kFeverSeconds,
            .pose = [this](float progress) { Pose(progress * kFeverSeconds); },
            .events = {{kFeverSeconds, [this] { root_.active = false; }}}} {}

void FeverBanner::Pose(float seconds) {
    // The nearer end of the fever decides: 0.1 s after the start or before the end, the ratio is
    // 0.1 / 0.25 = 0.4. Further in it passes 1, so this relies on Lerp stopping at its end value.
    const float presence = Lerp(0, 1, std::min(seconds, kFeverSeconds - seconds) / kBannerFadeSeconds);
    root_.active = true;
    root_.tint.a = presence;
    rays_.rotation = kRayDegreesPerSecond * seconds;
    banner_.scale = Vec2{1, 1} * (presence + 0.05f * Wave(3 * seconds));
    banner_.rotation = 3 * Wave(1.5f * seconds);
}
