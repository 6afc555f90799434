#pragma once

#include <array>
#include <optional>

#include "bonusgames/roulette/wheel_look.h"
#include "engine/animation.h"
#include "engine/routine.h"

/// A roulette wheel with its labels, its ring of bulbs and the pointer at its top. Its position is the axle.
class Wheel : public Node {
public:
    Wheel(Node& parent, Vec2 axle, const WheelLook& look);

    void SetLook(const WheelLook& look);

    /// The whole show, from the start sound to the moment at which the prize is due. It leaves the slot at `angle`
    /// under the pointer.
    Routine Spin(float angle);

    /// Blinks the bulbs. To be called each frame while the wheel is shown.
    void Update();

private:
    void PoseSpin(float progress);

    /// Carries the result's angle, so that the clip can be the same for every result.
    Node result_turn_{*this};
    Sprite spinner_;
    std::array<std::optional<Text>, kWheelSlots> labels_;
    Sprite rim_;
    Sprite winner_glow_;
    Sprite hub_;
    Sprite pointer_;
    Particles sparkles_;

    Clip RulletStart;
    Animator animator_;
    bool excited_ = false;
};
