/*
 * Turns prize tables into wheel faces, and shows a face either at rest in the GUI or as a node
 * that can spin. A spin is the sum of two rotations: a parent node holds the angle of the result,
 * and the sprite under it plays one clip that is the same for every result and ends where it
 * began. Spin runs the clip, the sounds and the winner's glow in order, while Update blinks the
 * bulbs at a pace that Spin sets through a shared flag.
 */
#include "bonusgames/roulette/wheel.h"

#include "bonusgames/roulette/prize_tables.h"
#include "engine/clock.h"
#include "shell/theme.h"

namespace {

constexpr Sound RulletStartSound{"Sound/roulette_start"};
constexpr Sound RulletEndSound{"Sound/roulette_end"};

// The ticks of the start sound are timed to these two and to the cubic ease-out.
constexpr float kSpinSeconds = 4;
// Must stay a whole number of turns. The clip then ends at 1800 degrees, which wraps to 0, and the
// result's own angle alone decides which slot is on top.
constexpr float kSpinDegrees = 5 * 360;

constexpr float kResultSeconds = 1.5f;
constexpr double kCalmBlinkSeconds = 0.6;
constexpr double kExcitedBlinkSeconds = 0.12;

// The parts, measured from the axle.
constexpr Vec2 kWheelSize{480, 480};
constexpr Vec2 kRimSize{540, 540};
constexpr Vec2 kHubSize{104, 104};
// Reaches from 292 to 220 above the axle, so it stands out 22 beyond the rim's radius of 270 and
// its lower end covers the outer 20 of the wheel.
constexpr Rect kPointerBox{-30, -292, 60, 72};
// A third of the way down the box: -292 + 72 / 3 puts the point about which it leans at 268 above
// the axle.
constexpr Vec2 kPointerPivot{0.5f, 1.f / 3};
constexpr Vec2 kTopLabelCentre{0, -198};
constexpr Vec2 kLabelSize{130, 44};
constexpr TextStyle kLabelStyle{.size = 18, .color = kInk, .align = kCentre};

const std::array<Picture, 2> kRims{"Roulette/rim_0", "Roulette/rim_1"};
const Picture kHub{"Roulette/hub"};
const Picture kPointer{"Roulette/pointer"};

template <class PrizeType>
WheelLook LookOf(const char* picture, const Slots<PrizeType>& slots) {
    WheelLook look{picture, {}};
    // The label goes where the slot's angle says, so a table may list its slots in any order. A
    // number outside the wheel makes at() throw.
    for (const auto& slot : slots) look.labels.at(SlotNumber(slot.angle)) = slot.prize.Label();
    return look;
}

/// How far the wheel must turn clockwise to bring that slot to the top.
float TurnFor(int slot_number) {
    return kSlotDegrees * static_cast<float>(slot_number);
}

std::size_t BlinkPhase(double seconds_each) {
    // With 0.6 seconds each, the phase is 0 up to 0.6, 1 up to 1.2, and then 0 again.
    return static_cast<std::size_t>(Time::RealNow() / seconds_each) % 2;
}

/// The pointer's lean once the wheel has turned that far: the peg between two slots pushes it aside, and it springs
/// back and has settled by the middle of the slot.
float PointerLean(float turned) {
    constexpr float kMostLean = -26;
    constexpr float kPushBegins = 0.8f;
    constexpr float kSettled = 0.45f;
    // The half slot moves the count to the pegs: 0 is a peg under the pointer, and 0.5 is the
    // middle of a slot, where a wheel at rest stands.
    const float past_peg = std::fmod(turned / kSlotDegrees + 0.5f, 1.f);
    // The push grows evenly up to the next peg: at 0.9 it is half of the full lean, -13 degrees.
    if (past_peg > kPushBegins) return kMostLean * (past_peg - kPushBegins) / (1 - kPushBegins);
    const float settling = std::min(past_peg / kSettled, 1.f);
    // Starts at the full lean, so there is no jump as the peg passes, then swings to the other
    // side and back while it dies away to 0.
    return kMostLean * (1 - settling) * std::cos(settling * 2.5f * std::numbers::pi_v<float>);
}

}  // namespace

const WheelLook& WheelLook::Normal() {
    // Built at the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const WheelLook Rullet_Img_Money = LookOf("Roulette/wheel_money", NormalSlots(0));
    return Rullet_Img_Money;
}

const WheelLook& WheelLook::Today() {
    static const WheelLook Rullet_Img_Jam = LookOf("Roulette/wheel_jam", kTodaySlots);
    return Rullet_Img_Jam;
}

const WheelLook& WheelLook::Point() {
    static const WheelLook Rullet_Img_Point = LookOf("Roulette/wheel_point", kPointSlots);
    return Rullet_Img_Point;
}

const WheelLook& WheelLook::VIP() {
    static const WheelLook Rullet_Img_VIP = LookOf("Roulette/wheel_vip", VIPSlots(0));
    return Rullet_Img_VIP;
}

const WheelLook& WheelLook::Rebirth() {
    static const WheelLook look = LookOf("Roulette/wheel_rebirth", kRebirthSlots);
    return look;
}

void WheelLook::Draw(Rect square) const {
    // The parts are measured for a rim of 540, so a square of 270 halves them all, the label text
    // from 18 to 9 included.
    const float scale = square.width / kRimSize.x;
    const Transform place{square.Centre(), {scale, scale}};
    const auto around = [&place](Vec2 centre, Vec2 size) { return place.Bounds(Rect::Around(centre, size)); };

    gui::Texture(around({}, kWheelSize), picture);
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        // The label is drawn at the top and swung about the axle. The angle is negative because
        // the slots follow counter-clockwise.
        gui::Rotation turned(-TurnFor(slot), place.origin);
        gui::Label(around(kTopLabelCentre, kLabelSize), labels[slot], kLabelStyle.Sized(kLabelStyle.size * scale));
    }
    gui::Texture(square, kRims[BlinkPhase(kCalmBlinkSeconds)]);
    gui::Texture(around({}, kHubSize), kHub);
    gui::Texture(place.Bounds(kPointerBox), kPointer);
}

Wheel::Wheel(Node& parent, Vec2 axle, const WheelLook& look)
    : Node(parent, {.position = axle}),
      spinner_(result_turn_, {}, {.size = kWheelSize}),
      rim_(*this, kRims[0]),
      winner_glow_(*this, "Roulette/winner", {.active = false}),
      hub_(*this, kHub),
      pointer_(*this, kPointer,
               {.position = kPointerBox.Corner() + kPointerBox.Size() * kPointerPivot, .pivot = kPointerPivot}),
      sparkles_(*this, {.picture = "Field/sparkle_gold", .count = 16, .life = 0.9f, .reach = 150, .size = 44}),
      RulletStart{.name = "RulletStart", .length = kSpinSeconds, .pose = [this](float at) { PoseSpin(at); }} {
    for (int slot = 0; slot < kWheelSlots; ++slot) {
        // The same layout as in Draw: the centre is carried round the axle, and the label is then
        // turned by the same angle. As children of the spinner, the labels move with the wheel.
        const Transform turned{.degrees = -TurnFor(slot)};
        const Rect box = Rect::Around(turned.Apply(kTopLabelCentre), kLabelSize);
        labels_[slot].emplace(spinner_, box, "", kLabelStyle).rotation = turned.degrees;
    }
    sparkles_.position = kTopLabelCentre;
    SetLook(look);
}

// Changes the picture and the words but no rotation, so the wheel stays at the slot where it last
// stopped.
void Wheel::SetLook(const WheelLook& look) {
    spinner_.picture = look.picture;
    for (int slot = 0; slot < kWheelSlots; ++slot) labels_[slot]->text = look.labels[slot];
}

Routine Wheel::Spin(float angle) {
    excited_ = true;
    RulletStartSound.Play();
    // Set before the clip starts, and in whole slots, so the pegs pass the pointer at the same
    // moments whatever the result.
    result_turn_.rotation = TurnFor(SlotNumber(angle));
    animator_.Play(RulletStart);
    // The clip moves only through Advance in this loop, so it stands still if the routine is no
    // longer resumed.
    while (animator_.IsPlaying()) {
        co_await NextFrame();
        animator_.Advance(Time::Delta());
    }

    RulletEndSound.Play();
    winner_glow_.active = true;
    sparkles_.SetLooping(true);
    co_await Seconds(kResultSeconds);
    sparkles_.SetLooping(false);
    winner_glow_.active = false;
    excited_ = false;
}

void Wheel::Update() {
    const std::size_t phase = BlinkPhase(excited_ ? kExcitedBlinkSeconds : kCalmBlinkSeconds);
    rim_.picture = kRims[phase];
    winner_glow_.tint.a = phase ? 1 : 0.6f;
}

void Wheel::PoseSpin(float progress) {
    const float left = 1 - progress;
    // Fast at first and slow at the end: halfway through, left is 0.5 and the wheel has done 1 -
    // 0.125 of its way, 1575 degrees, which is shown as 135.
    const float turned = kSpinDegrees * (1 - left * left * left);
    spinner_.rotation = std::fmod(turned, 360.f);
    pointer_.rotation = PointerLean(turned);
    // The cloud on the axle is rocked for as long as the wheel is fast.
    hub_.rotation = 14 * left * std::sin(progress * 40);
}
