#pragma once

#include <array>

#include "engine/animation.h"

/// The sky with its drifting clouds, the hill and the ground.
class Backdrop {
public:
    Backdrop();

    void Update(float seconds);

private:
    Sprite sky_;
    std::array<Sprite, 2> drifters_;
    Sprite hill_;
    Sprite ground_;
};

/// What a fever adds to the field: turning rays behind the cloud, and a banner under it.
class FeverBanner {
public:
    FeverBanner();

    /// Shows it for the length of a fever.
    void Show() { animator_.Play(clip_); }
    bool IsShown() const { return root_.active; }
    void Update(float seconds) { animator_.Advance(seconds); }

    void SetLabelColor(Color color) { FeverLabel.style.color = color; }

private:
    void Pose(float seconds);

    Node root_;
    Sprite rays_;
    Sprite banner_;
    Text FeverLabel;
    Clip clip_;
    Animator animator_;
};
