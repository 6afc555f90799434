#pragma once

#include <array>

#include "engine/node.h"

/// Two things that appear at random, one in the upper half of the field and one in the lower, and are caught by
/// touching both at once where they are seen: a finger on the GUI, or on a picture of the overlay, in front of one
/// touches that. Each leaves a "+" behind. The owner hangs its pictures on the two targets.
class TwoFingerCatch {
public:
    struct Look {
        /// How near to a target's centre a finger must be.
        float reach = 0;
        Picture plus{};
        /// Whether the "+" fades by itself, or stays until it is hidden.
        bool plus_fades = true;
    };

    struct Target {
        explicit Target(const Picture& plus_picture);

        Node root;
        /// Under `root`; it swells when the target appears, and then sways.
        Node body;
        Sprite PlusTextRoot;
    };

    explicit TwoFingerCatch(const Look& look) : look_(look), targets_{Target(look.plus), Target(look.plus)} {}

    Target& Upper() { return targets_[0]; }
    Target& Lower() { return targets_[1]; }

    /// Shows the targets in new places.
    void Show();
    /// Hides the targets and their "+".
    void Hide();
    bool IsShown() const { return targets_[0].root.active; }
    /// Seconds of game time since the targets were shown, or caught.
    float Age() const { return age_; }

    /// For the owner to call once a frame. True in the frame of the catch, which hides the targets.
    bool Update();

private:
    bool IsTouched(const Target& target) const;
    void Pose();

    Look look_;
    std::array<Target, 2> targets_;
    float age_ = 0;
};
