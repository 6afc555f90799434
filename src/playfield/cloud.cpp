/*
 * Animates a cloud by posing a body sprite, and the face that rides on it, from four clips. Update
 * falls back to the idle loop when no clip is running, so the one-shot clips need no follow-up.
 * Pose also mixes in the nudge's dent, which fades on its own clock and so shows on top of
 * whichever clip plays.
 */
#include "playfield/cloud.h"

#include <fmt/core.h>

#include "playfield/fever_timing.h"
#include "playfield/field_layout.h"

namespace {

constexpr Vec2 kBigCloudCentre{320, 305};
constexpr float kClickSeconds = 0.4f;
/// A held finger pokes in every frame, which would keep the cloud pressed flat.
constexpr float kShortestClickSeconds = 0.08f;
constexpr float kDentSeconds = 0.25f;
constexpr float kFeverBounces = 12;

Picture SmallCloud(int slot, std::string_view mood) {
    return fmt::format("Field/Cloud/small_{}{}", slot, mood);
}

}  // namespace

Cloud::Cloud()
    : Cloud(Node::World(), {.position = kBigCloudCentre, .depth = field_depth::kCloud},
            {"Field/Cloud/face_idle", "Field/Cloud/face_blink", "Field/Cloud/face_hit", "Field/Cloud/face_fever"},
            4.4f) {
    SetBody("Field/Cloud/money");
}

// Idle and blink share a picture, so no blink shows here, and the hit face doubles as the fever
// face. Slot 3 idles in a loop of 2.6 + 0.6 = 3.2 seconds, so clouds of different slots drift out
// of step.
Cloud::Cloud(Node& parent, Vec2 centre, int slot)
    : Cloud(parent, {.position = centre, .depth = 0.01f},
            {SmallCloud(slot, ""), SmallCloud(slot, ""), SmallCloud(slot, "_hit"), SmallCloud(slot, "_hit")},
            2.6f + 0.2f * static_cast<float>(slot)) {
    // The same squash would hardly show on so small a cloud.
    liveliness_ = 2;
}

// The clips capture this, so a copied cloud's clips would still pose the original.
Cloud::Cloud(Node& parent, Node::Options options, Faces faces, float idle_seconds)
    : faces_(std::move(faces)), root_(parent, options), body_(root_, Picture()), face_(body_, faces_.idle) {
    idle_ = {.name = "cloud_idle", .length = idle_seconds, .loops = true, .pose = [this](float progress) {
                 const bool blinks = progress > 0.6f && progress < 0.63f;
                 Pose(blinks ? faces_.blink : faces_.idle, 4 * Wave(progress), 0.01f * Wave(2 * progress));
             }};
    click_ = {.name = "cloud_click", .length = kClickSeconds, .pose = [this](float progress) {
                  const float push = Wobble(progress);
                  Pose(progress < 0.45f ? faces_.hit : faces_.idle, 9 * push, 0.09f * push);
              }};
    explo_ = {.name = "cloud_explo", .length = kFeverBurstSeconds, .pose = [this](float progress) {
                  Pose(faces_.hit, 0, 0, 4 * progress * Wave(9 * progress));
                  // Has to follow Pose, which sets the scale afresh; so the swelling ends at 1.25
                  // and does not compound from frame to frame.
                  body_.scale = body_.scale * (1 + 0.25f * progress * progress);
              }};
    fever_ = {.name = "cloud_fever", .length = kFeverSeconds, .pose = [this](float progress) {
                  const float beat = progress * kFeverBounces;
                  // The tilt runs at half the beat, so the cloud leans one way on one bounce and
                  // the other way on the next.
                  Pose(faces_.fever, 8 * Wave(beat), -0.06f * Wave(beat), 5 * Wave(beat / 2));
              }};
}

void Cloud::Update(float seconds) {
    if (!animator_.IsPlaying()) animator_.Play(idle_);
    animator_.Advance(seconds);
    since_click_ += seconds;
    dent_ = std::max(dent_ - seconds / kDentSeconds, 0.f);
}

void Cloud::Click() {
    if (IsInFever() || since_click_ < kShortestClickSeconds) return;
    since_click_ = 0;
    animator_.Play(click_);
}

void Cloud::Pose(const Picture& face, float rise, float squash, float tilt) {
    face_.picture = face;
    squash += 0.025f * dent_;
    body_.position.y = 3 * dent_ - rise;
    // A poke's first squash of 0.09 at liveliness 2 gives 1.18 by 0.82.
    body_.scale = {1 + squash * liveliness_, 1 - squash * liveliness_};
    body_.rotation = tilt * liveliness_;
}
