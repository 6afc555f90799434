/*
 * Poses clips by elapsed time and draws particles computed from the clock. Advance poses first,
 * then calls the events that are due, then ends or wraps the clip. Particles keep no list: Draw
 * derives each one from its running number and the times that SetLooping has set.
 */
#include "engine/animation.h"

#include "engine/clock.h"

namespace {

/// Frame times are floats, whose sum can end a hair short of a clip's length.
constexpr float kRoundingSlack = 1e-4f;

/// Turning by this from one particle to the next spreads any number of them evenly.
constexpr double kGoldenAngle = 137.508;

}  // namespace

void Animator::Play(const Clip& clip) {
    clip_ = &clip;
    time_ = 0;
    next_event_ = 0;
    ++plays_;
    if (clip.pose) clip.pose(0);
}

void Animator::Advance(float seconds) {
    if (!clip_) return;
    const Clip& clip = *clip_;
    const unsigned this_play = plays_;
    time_ += seconds;
    if (clip.pose) clip.pose(std::min(time_ / clip.length, 1.f));

    while (next_event_ < clip.events.size() && clip.events[next_event_].time <= time_ + kRoundingSlack) {
        // The index moves on before the call, since the event may call Play, which sets it back to
        // 0.
        clip.events[next_event_++].call();
        // Comparing plays_ also catches an event that starts the same clip over.
        if (plays_ != this_play || !clip_) return;
    }
    if (time_ + kRoundingSlack < clip.length) return;
    if (!clip.loops) return Stop();
    // The overshoot carries into the next round: 1.15 s of a 1 s clip leaves 0.15. The slack can
    // end a clip slightly early, hence the floor of 0.
    time_ = std::max(time_ - clip.length, 0.f);
    next_event_ = 0;
}

Particles::Particles(Node& parent, Look look) : Node(parent), look_(std::move(look)) {}

void Particles::SetLooping(bool looping) {
    if (looping == !until_) return;
    if (looping) since_ = Time::Now();
    until_ = looping ? std::nullopt : std::optional(Time::Now());
}

void Particles::Draw(DrawList& layer, const Placement& placement) const {
    const double interval = static_cast<double>(look_.life) / look_.count;
    // With 6 particles of 0.8 s, one starts about every 0.133 s, so after 0.5 s number 3 is the
    // newest and 0 to 3 are in the air.
    const double newest = std::floor((Time::Now() - since_) / interval);
    for (int older = 0; older < look_.count && older <= newest; ++older) {
        const double number = newest - older;
        const double born = since_ + number * interval;
        // until_ starts at 0, so this also skips everything before the first SetLooping(true).
        if (until_ && born >= *until_) continue;

        const auto age = static_cast<float>((Time::Now() - born) / look_.life);
        const double turns = number * kGoldenAngle / 360;
        // Whole turns are dropped while still in double, as a float would lose the angle once the
        // number is large.
        const Transform heading{.degrees = static_cast<float>(turns - std::floor(turns)) * 360};
        const float size = look_.size * std::sin(age * std::numbers::pi_v<float>);
        const Vec2 centre = heading.Apply({look_.reach * std::sqrt(age), 0});
        placement.Add(layer, look_.picture, Rect::Around(centre, {size, size}));
    }
}
