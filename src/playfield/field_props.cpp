/*
 * Turns timer values handed in from outside into labels, pictures and small motions; no timer is
 * kept here. The Show methods of a prop set its visible parts for one state, so the states may
 * follow one another in any order. Motion is computed from the game clock through Phase, which
 * means that a bobbing or jolting prop moves only while its method is called again each frame.
 */
#include "playfield/field_props.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/text.h"
#include "playfield/field_layout.h"
#include "shell/theme.h"

namespace {

constexpr Vec2 kCatMark{238, 919};
constexpr Vec2 kChestFoot{144, 1026};
constexpr double kPecksPerSecond = 12;

const Picture kWoodpecker{"Field/auto_touch_0"};
const Picture kWoodpeckerDown{"Field/auto_touch_1"};

/// How far game time is through a cycle that repeats so many times a second, from 0 to 1.
float Phase(double per_second) {
    // The remainder is taken in double, before the cast, because a float holding a large running
    // time would have lost the fraction that matters here.
    return static_cast<float>(std::fmod(Time::Now() * per_second, 1.0));
}

/// The minutes as a clock shows them: whole hours are left out.
long long MinutesOf(long long seconds) {
    // 3725 seconds are 62 minutes, which gives 2, so a countdown reads 2:05.
    return seconds / 60 % 60;
}

}  // namespace

Countdown::Countdown(Node& parent, Vec2 centre)
    : plate_(parent, "Field/label_plate", {.position = centre, .active = false}),
      label_(plate_, Rect::Around({}, {58, 22}), "", {.size = 16, .align = kCentre, .wrap = false}) {}

void Countdown::Show(double seconds_left) {
    plate_.active = true;
    // The fraction is cut off, so 59.9 shows as 0:59 and the last second reads 0:00. Hiding the
    // plate leaves the text and its remembered value alone, so they still agree when it is shown
    // again.
    const auto seconds = static_cast<long long>(seconds_left);
    if (!shown_seconds_.Changed(seconds)) return;
    label_.text = fmt::format("{}:{:02}", MinutesOf(seconds), seconds % 60);
}

CatErrandSign::CatErrandSign()
    : root_(Node::World(), {.depth = field_depth::kSigns}),
      ItemReceiveTime_Label(root_, {226, 1013}),
      ItemReceive_Complete_Obj(root_, "Field/cat_ready", {.position = kCatMark, .active = false}) {}

void CatErrandSign::ShowAtHome() {
    ItemReceiveTime_Label.Hide();
    ItemReceive_Complete_Obj.active = false;
}

void CatErrandSign::ShowWait(double seconds_left) {
    ItemReceiveTime_Label.Show(seconds_left);
    ItemReceive_Complete_Obj.active = false;
}

void CatErrandSign::ShowReady() {
    ItemReceiveTime_Label.Hide();
    ItemReceive_Complete_Obj.active = true;
    // Counted from the fixed mark and not from the current position, so the bobbing of 4 units
    // either way cannot drift.
    ItemReceive_Complete_Obj.position.y = kCatMark.y + 4 * Wave(Phase(1.2));
}

TreasureChest::TreasureChest()
    : TreasureOpen_Obj(Node::World(), {.position = kChestFoot, .depth = field_depth::kSigns, .active = false}),
      shut_(TreasureOpen_Obj, "Field/treasure", {.pivot = kBottomCentre}),
      TreasureOpen_Complete_Obj(TreasureOpen_Obj, {.normal = "Field/treasure_ready", .sound = kButtonSound},
                                {.pivot = kBottomCentre, .active = false}),
      glitter_(TreasureOpen_Complete_Obj, {.picture = "Field/sparkle_gold", .life = 1.2f, .reach = 52, .size = 32}),
      TreasureOpenTime_Label(TreasureOpen_Obj, {0, -13}) {
    // Positions here grow downward, so this lifts the sparkles above the chest's foot, the pivot
    // of the picture.
    glitter_.position.y = -48;
    glitter_.SetLooping(true);
}

void TreasureChest::ShowWait(double seconds_left) {
    TreasureOpen_Obj.active = true;
    shut_.active = true;
    TreasureOpen_Complete_Obj.active = false;
    TreasureOpenTime_Label.Show(seconds_left);
}

void TreasureChest::ShowReady() {
    TreasureOpen_Obj.active = true;
    shut_.active = false;
    TreasureOpen_Complete_Obj.active = true;
    TreasureOpenTime_Label.Hide();

    // The jolt restarts once a second at 0.12, a scale of 0.94 by 1.12, and swings out before the
    // next. With the pivot at the bottom the chest stretches upward and stays on the ground.
    const float jolt = 0.12f * Wobble(Phase(1));
    TreasureOpen_Complete_Obj.scale = {1 - jolt / 2, 1 + jolt};
}

AutoTouchButton::AutoTouchButton(Node& parent)
    : bird_(parent, kWoodpecker, {.position = {410, 950}, .size = Vec2{127, 58}, .pivot = kTopLeft}),
      frame_(parent, "Field/auto_gauge_frame", {.position = {473, 1014}, .size = Vec2{128, 20}}),
      AutoGauge_Img(frame_, "Field/auto_gauge_fill",
                    {.position = {-60, 0}, .size = Vec2{120, 11}, .pivot = kMiddleLeft}),
      AutoGauge_Recover_TimeLabel(frame_, Rect::Around({}, {124, 20}), "", kCaption.Sized(14).Unwrapped()) {}

void AutoTouchButton::Update(float fill) {
    // At 12 pecks a second each picture holds for about 0.04 seconds.
    bird_.picture = down && Phase(kPecksPerSecond) < 0.5f ? kWoodpeckerDown : kWoodpecker;
    // The fill's pivot is its left edge, so scaling it drains the gauge towards the left.
    AutoGauge_Img.scale.x = std::clamp(fill, 0.f, 1.f);
    AutoGauge_Img.active = fill > 0;
}

void AutoTouchButton::ShowSecondsLeft(float seconds) {
    // Both kinds of text share one label, so writing one must forget the other's value. Otherwise
    // a recharge that came back at the same second would count as unchanged and leave the gauge's
    // number standing.
    shown_recharge_.Forget();
    if (!shown_gauge_.Changed(seconds)) return;
    AutoGauge_Recover_TimeLabel.text = FormatNumber(seconds, "0.0");
}

void AutoTouchButton::ShowRecharge(double seconds_left) {
    shown_gauge_.Forget();
    const auto seconds = static_cast<long long>(seconds_left);
    if (!shown_recharge_.Changed(seconds)) return;
    AutoGauge_Recover_TimeLabel.text = fmt::format("충전까지 - {}:{}", MinutesOf(seconds), seconds % 60);
}

void AutoTouchButton::ClearLabel() {
    shown_gauge_.Forget();
    shown_recharge_.Forget();
    AutoGauge_Recover_TimeLabel.text.clear();
}
