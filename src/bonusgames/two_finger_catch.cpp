#include "bonusgames/two_finger_catch.h"

#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/screen_rate.h"
#include "shell/theme.h"

namespace {

// Where the targets appear, in world units from the middle of the screen.
constexpr float kSideways = 2.5f;
constexpr float kNearest = 2;
constexpr float kFarthest = 6;

constexpr float kSwellSeconds = 0.15f;
constexpr float kPlusSeconds = 0.9f;
constexpr float kPlusRise = 50;

Vec2 RandomPlace(float lowest, float highest) {
    const float x = Random::Between(-kSideways, kSideways);
    return SpriteObject::ToReference({x, Random::Between(lowest, highest)});
}

/// Whether a picture or text of the overlay lies in front of the targets at the point, such as an open side panel
/// or the roulette board.
bool IsUnderOverlay(Vec2 point) {
    DrawList items;
    Node::Overlay().DrawTree(items);
    return std::ranges::any_of(items, [point](const DrawItem& item) {
        return item.depth < depth::kPickups && item.tint.a > 0 && item.clip.Contains(point) &&
               item.transform.Bounds(item.box).Contains(point);
    });
}

}  // namespace

TwoFingerCatch::Target::Target(const Picture& plus_picture)
    : root(Node::Overlay(), {.depth = depth::kPickups, .active = false}),
      body(root),
      PlusTextRoot(Node::Overlay(), plus_picture, {.depth = depth::kPickups, .active = false}) {}

void TwoFingerCatch::Show() {
    Upper().root.position = RandomPlace(kNearest, kFarthest);
    Lower().root.position = RandomPlace(-kFarthest, -kNearest);
    for (Target& target : targets_) {
        target.root.active = true;
        target.PlusTextRoot.active = false;
    }
    age_ = 0;
    Pose();
}

void TwoFingerCatch::Hide() {
    for (Target& target : targets_) target.root.active = target.PlusTextRoot.active = false;
}

bool TwoFingerCatch::Update() {
    if (!IsShown() && !Upper().PlusTextRoot.active) return false;
    age_ += Time::Delta();

    // The targets lie too far apart for one finger to touch both.
    const bool caught = IsShown() && IsTouched(Upper()) && IsTouched(Lower());
    if (caught) {
        for (Target& target : targets_) {
            target.root.active = false;
            target.PlusTextRoot.active = true;
        }
        age_ = 0;
    }
    Pose();
    return caught;
}

bool TwoFingerCatch::IsTouched(const Target& target) const {
    // A finger on a page, popup, panel or board in front of the target touches that, not the target.
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return (touch.position - target.root.position).Length() <= look_.reach && !gui::Covers(touch.position) &&
               !IsUnderOverlay(touch.position);
    });
}

void TwoFingerCatch::Pose() {
    const float swell = Lerp(0.4f, 1, age_ / kSwellSeconds);
    const float rise_left = Lerp(1, 0, age_ / kPlusSeconds);
    for (Target& target : targets_) {
        target.body.scale = target.PlusTextRoot.scale = {swell, swell};
        target.body.position.y = 5 * std::sin(5 * age_);
        target.PlusTextRoot.position = target.root.position - Vec2{0, kPlusRise * (1 - rise_left * rise_left)};
        if (!look_.plus_fades) continue;
        target.PlusTextRoot.tint = kWhite.WithAlpha(Lerp(0, 1, 2 * rise_left));
        if (rise_left == 0) target.PlusTextRoot.active = false;
    }
}
