#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"

/// A short piece of animation: a function that poses nodes, and events on the way.
struct Clip {
    struct Event {
        float time = 0;
        std::function<void()> call;
    };

    std::string_view name{};
    /// Seconds.
    float length = 0;
    bool loops = false;
    /// Gets the progress, from 0 to 1.
    std::function<void(float progress)> pose{};
    /// In order of time. An event may play another clip.
    std::vector<Event> events{};
};

/// Plays one clip at a time. Its owner calls Advance once a frame, and keeps the clips alive.
class Animator {
public:
    /// Starts the clip over and shows its first pose.
    void Play(const Clip& clip);
    void Stop() { clip_ = nullptr; }

    /// No event is skipped, however long the step. A clip that does not loop stops on its last pose.
    void Advance(float seconds);

    bool IsPlaying() const { return clip_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return clip_ && clip_->name == name; }

private:
    const Clip* clip_ = nullptr;
    float time_ = 0;
    std::size_t next_event_ = 0;
    unsigned plays_ = 0;
};

/// Small pictures that fly out of a point, swell and fade. They are worked out from game time when they are drawn,
/// so an effect costs nothing per frame and uses up no random draws.
class Particles : public Node {
public:
    struct Look {
        Picture picture{};
        /// How many are in the air at once.
        int count = 6;
        /// Seconds.
        float life = 0.8f;
        /// How far each one flies.
        float reach = 50;
        float size = 24;
    };

    /// The effect starts switched off.
    Particles(Node& parent, Look look);

    /// Switched off, it sends out no more and lets those in the air end.
    void SetLooping(bool looping);

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;

private:
    Look look_;
    double since_ = 0;
    /// Nothing while it loops.
    std::optional<double> until_ = 0;
};
