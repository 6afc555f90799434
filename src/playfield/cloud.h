#pragma once

#include "engine/animation.h"

/// A cloud with a face. It floats and blinks, is squashed by a poke, and bounces through a fever.
class Cloud {
public:
    /// The big cloud in the middle of the sky.
    Cloud();
    /// The small cloud of the sub-character in `slot`.
    Cloud(Node& parent, Vec2 centre, int slot);

    void Update(float seconds);

    /// A poke. A cloud in a fever takes no notice.
    void Click();
    /// A finger's gentler poke from above, which dents it and leaves its face alone: fingers may poke all day long.
    void Nudge() { dent_ = 1; }
    /// Swells and trembles, just before a fever's rain.
    void FeverExplo() { animator_.Play(explo_); }
    void StartFever() { animator_.Play(fever_); }
    bool IsInFever() const { return animator_.IsPlaying(fever_.name); }

    /// The picture under the face.
    void SetBody(Picture body) { body_.picture = std::move(body); }

private:
    struct Faces {
        Picture idle, blink, hit, fever;
    };

    Cloud(Node& parent, Node::Options options, Faces faces, float idle_seconds);

    /// `squash` flattens and widens it by that fraction.
    void Pose(const Picture& face, float rise, float squash, float tilt = 0);

    Faces faces_;
    float liveliness_ = 1;
    Node root_;
    Sprite body_;
    Sprite face_;
    Clip idle_, click_, explo_, fever_;
    Animator animator_;
    float since_click_ = 1;
    /// From 1 at a nudge down to 0.
    float dent_ = 0;
};
