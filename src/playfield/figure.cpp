/*
 * Drives a character with two animators: one for the body, which idles, swings or dances, and one
 * for the flash at the wand's tip, which outlasts the swing that sets it off. Update reads the
 * click flag and starts swings; the clips report the hit and the end of the fever through the
 * owner's callbacks, and the owner clears the flags in answer. The body's clips pose through
 * Strike, which keeps the wand in the hand.
 */
#include "playfield/figure.h"

#include <fmt/core.h>

#include "mainscreen/ingame_ui.h"
#include "mainscreen/wand_pictures.h"
#include "playfield/charactercontrol.h"
#include "playfield/fever_timing.h"
#include "playfield/field_layout.h"
#include "shell/theme.h"

namespace {

// A held finger pays twelve times a second, and no tap of a fast player falls between two swings.
constexpr float kSwingSeconds = 5 / 60.f;
constexpr float kHitSeconds = 2 / 60.f;

constexpr float kDanceBeats = 13;
constexpr float kAuraDegreesPerSecond = 30;

// The order has to match the values of Pose, since Strike uses a pose as an index into this array.
std::array<Picture, kPoseCount> PicturesOf(const CastMember& who) {
    const auto pose = [&](std::string_view name) { return Picture(fmt::format("Character/{}_{}", who.name, name)); };
    return {pose("idle"), pose("blink"), pose("swing"), pose("fever_0"), pose("fever_1")};
}

/// Three to five seconds from blink to blink, so that no two characters keep time.
float IdleSeconds(const CastMember& who) {
    // Feet at x = 320 give 118.4, which leaves 0.4, so that character's loop takes 3.4 seconds.
    return 3 + std::fmod(who.feet.x * 0.37f, 2.f);
}

Vec2 LabelSize(const CastMember& who) {
    return Vec2{3.1f, 1.35f} * who.stature.label_size;
}

Sprite::Options Square(float size, Vec2 centre = {}) {
    return {.position = centre, .size = Vec2{size, size}};
}

}  // namespace

// Keeps a reference to `who`, which must outlive the figure. The body's pivot is the feet's place
// on the canvas, so stretching leaves the feet on the ground.
Figure::Figure(const CastMember& who, const Events& events)
    : Node(World(), {.position = who.feet, .depth = field_depth::OnGround(SpriteObject::GetY(who.feet.y))}),
      who_(who),
      pictures_(PicturesOf(who)),
      perch_(*this, "Field/perch", {.position = {0, 5}, .active = who.perched}),
      Clone_Max_Effect(*this, {.position = {0, -who.stature.aura_height}, .active = false}),
      aura_(Clone_Max_Effect, "Field/clone_aura", Square(who.stature.aura_size)),
      aura_sparkles_(Clone_Max_Effect,
                     {.picture = "Field/sparkle_clone", .life = 1.4f, .reach = who.stature.aura_size * 0.6f}),
      burst_(*this, "Field/hit_burst",
             Square(who.stature.burst_size, who.Grip(kSwingPose) - Vec2{0, who.stature.wand_reach * 0.93f})),
      Rod(*this, Picture(), {.size = who.stature.wand, .pivot = kTopCentre}),
      Rod_Extra(Rod, Picture(), {.size = who.stature.wand, .pivot = kTopCentre}),
      body_(*this, pictures_[kIdlePose],
            {.pivot = Vec2{who.stature.feet.x / who.stature.canvas.x, who.stature.feet.y / who.stature.canvas.y}}),
      clone_plate_(*this, "Field/label_plate",
                   {.position = {0, who.stature.label_drop}, .size = LabelSize(who), .active = false}),
      Clone_Count_Label(clone_plate_, Rect::Around({}, LabelSize(who)), "",
                        {.size = who.stature.label_size, .color = kGold, .align = kCentre, .wrap = false}) {
    aura_sparkles_.SetLooping(true);
    burst_.active = false;
    // A child's depth adds to its parent's, so the figure's own is taken off again: at depth 7.5
    // the plate gets -3.5 and lands on 4, whatever the figure's place on the ground.
    clone_plate_.depth = field_depth::kSigns - depth;

    idle_ = {.name = "idle", .length = IdleSeconds(who), .loops = true, .pose = [this](float progress) {
                 Strike(progress > 0.965f ? kBlinkPose : kIdlePose, 0.018f * Wave(2 * progress));
             }};
    swing_ = {.name = "swing",
              .length = kSwingSeconds,
              .pose =
                  [this](float progress) {
                      // Half a sine, so the stretch goes from -0.02 up to 0.05 in mid-swing and
                      // back. The idle picture in the last tenth keeps swings that follow one
                      // another apart.
                      const float thrust = Wave(progress / 2);
                      Strike(progress < 0.9f ? kSwingPose : kIdlePose, 0.07f * thrust - 0.02f);
                  },
              .events = {{kHitSeconds, [this] { burst_animator_.Play(flash_); }}, {kHitSeconds, events.hit}}};
    dance_ = {.name = "fever",
              .length = kFeverSeconds,
              .pose =
                  [this](float progress) {
                      // Thirteen whole beats end at zero, so the dance finishes without a hop or
                      // stretch. It hops only in the upper half of a beat.
                      const float beat = Wave(progress * kDanceBeats);
                      Strike(beat > 0 ? kFeverPoseUp : kFeverPoseDown, 0.05f * beat, 0.08f * std::max(beat, 0.f));
                  },
              .events = {{kFeverSeconds, events.fever_end}}};
    flash_ = {.name = "flash", .length = 0.2f, .pose = [this](float progress) {
                  // At the clip's end the burst switches itself off; nothing else hides it after a
                  // hit.
                  burst_.active = progress < 1;
                  burst_.scale = Vec2{1, 1} * Lerp(0.7f, 1.2f, progress);
                  burst_.rotation = 25 * progress;
                  burst_.tint.a = 1 - progress * progress;
              }};
    animator_.Play(idle_);
}

void Figure::Update(float seconds) {
    // A swing starts only from rest, so a click that stays set neither restarts a running swing
    // nor breaks into the dance. If it is still set when the swing is over, the next one starts
    // without idling in between.
    const bool at_rest = !animator_.IsPlaying() || animator_.IsPlaying(idle_.name);
    if (at_rest && click) animator_.Play(swing_);
    if (!animator_.IsPlaying()) animator_.Play(idle_);

    // Advanced before the body, so a flash set off by this frame's hit is not moved on until the
    // next frame.
    burst_animator_.Advance(seconds);
    animator_.Advance(seconds);
    if (Clone_Max_Effect.active) aura_.rotation = std::fmod(aura_.rotation + kAuraDegreesPerSecond * seconds, 360.f);
}

void Figure::StartFever() {
    fever = true;
    // A swing cut short by the dance may not reach its hit, where the owner would have cleared
    // this.
    click = false;
    animator_.Play(dance_);
}

void Figure::ShowWand(int row) {
    Rod.picture = ingameUI::GetMenu2Icon(row);
    Rod_Extra.picture = WandDecoration(row);
}

void Figure::ShowClones(int count) {
    clone_plate_.active = count > 1;
    Clone_Count_Label.text = fmt::format("x{}", count);
    // The quality mode is read here only, so a change of it shows at the next call.
    Clone_Max_Effect.active = count >= charactercontrol::kMaxClones && !ingameUI::IsLowQualityMode();
}

void Figure::Strike(Pose pose, float stretch, float hop) {
    body_.picture = pictures_[pose];
    body_.scale = {1 - stretch / 2, 1 + stretch};
    body_.position.y = -hop * who_.stature.canvas.y;
    // Needs the body's new scale and position, so it comes last. The grip is scaled with the body
    // but the wand's reach is not: a grip 100 units above the feet rises by 5 at a stretch of
    // 0.05, and the wand moves up without growing.
    Rod.position = body_.position + who_.Grip(pose) * body_.scale - Vec2{0, who_.stature.wand_reach};
}
