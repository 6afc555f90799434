#include "track.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sounds {
namespace {

constexpr double kEchoTailSeconds = 1.5;
constexpr float kEchoFeedback = 0.76f;
// The share of each echo's treble that the walls absorb.
constexpr float kEchoDamping = 0.45f;
// Delays in samples. They are primes, so that the echoes never pile up on one another.
constexpr std::array<std::size_t, 6> kEchoDelays{1237, 1381, 1511, 1693, 1847, 2003};
constexpr std::array<std::size_t, 2> kDiffusionDelays{241, 587};

// 50 dB under the peak.
constexpr float kInaudible = 0.003f;

// Adds to `wet` the repeating, ever duller echo of `dry`.
void AddEcho(const Samples& dry, std::size_t delay, Samples& wet) {
    Samples line(dry);
    float dulled = 0;
    for (std::size_t i = delay; i < line.size(); ++i) {
        dulled = std::lerp(line[i - delay], dulled, kEchoDamping);
        line[i] += dulled * kEchoFeedback;
        wet[i] += dulled;
    }
}

// An all-pass filter: smears single echoes into a wash without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    constexpr float kGain = 0.5f;
    Samples line(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = i < delay ? 0 : line[i - delay];
        line[i] = samples[i] + kGain * delayed;
        samples[i] = delayed - kGain * line[i];
    }
}

void Normalise(Samples& samples, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float gain = peak / std::max(-lowest, highest);
    for (float& sample : samples) sample *= gain;
}

}  // namespace

Track& Track::Add(double start_seconds, std::span<const float> note, float gain) {
    std::size_t at = SampleCount(start_seconds);
    samples_.resize(std::max(samples_.size(), at + note.size()));
    for (const float sample : note) samples_[at++] += sample * gain;
    return *this;
}

Track& Track::Reverberate(float amount) {
    samples_.resize(samples_.size() + SampleCount(kEchoTailSeconds));
    Samples wet(samples_.size());
    for (const std::size_t delay : kEchoDelays) AddEcho(samples_, delay, wet);
    for (const std::size_t delay : kDiffusionDelays) Diffuse(wet, delay);
    return Add(0, wet, amount / static_cast<float>(kEchoDelays.size()));
}

Samples Track::Once(float peak) const {
    Samples sound(samples_);
    Normalise(sound, peak);
    while (std::abs(sound.back()) < peak * kInaudible) sound.pop_back();
    FadeOut(sound, 0.01);
    return sound;
}

Samples Track::Loop(double seconds, float peak) const {
    Samples loop(SampleCount(seconds));
    for (std::size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    Normalise(loop, peak);
    return loop;
}

void FadeOut(Samples& samples, double seconds) {
    const std::size_t length = std::min(SampleCount(seconds), samples.size());
    for (std::size_t i = 0; i < length; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

}  // namespace sounds
