#pragma once

#include <array>
#include <functional>

#include "engine/animation.h"
#include "playfield/cast.h"

/// A character on the field, placed by its feet, with its wand and its clone count. It breathes and blinks, swings
/// when it is told to, and dances through a fever.
class Figure : public Node {
public:
    /// What the animations report.
    struct Events {
        /// The wand strikes.
        std::function<void()> hit;
        std::function<void()> fever_end;
    };

    Figure(const CastMember& who, const Events& events);

    void Update(float seconds);

    /// Sets `fever` and starts the dance.
    void StartFever();

    /// Shows the wand of this shop row.
    void ShowWand(int row);
    void ShowClones(int count);

    /// While this is set, one swing follows another. The owner clears it at the hit.
    bool click = false;
    /// The owner clears this at the end of the dance.
    bool fever = false;

private:
    /// `stretch` makes it taller and thinner by that fraction, and `hop` lifts it by that fraction of its height.
    void Strike(Pose pose, float stretch, float hop = 0);

    const CastMember& who_;
    std::array<Picture, kPoseCount> pictures_;

    Sprite perch_;
    Node Clone_Max_Effect;
    Sprite aura_;
    Particles aura_sparkles_;
    Sprite burst_;
    Sprite Rod;
    Sprite Rod_Extra;
    Sprite body_;
    Sprite clone_plate_;
    Text Clone_Count_Label;

    Clip idle_, swing_, dance_, flash_;
    Animator animator_;
    Animator burst_animator_;
};
