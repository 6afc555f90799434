#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 44100;

// Mono audio; full scale is -1 to 1.
using Samples = std::vector<float>;

/// For a length that is not negative. It rounds by hand, as std::lround is not constexpr.
constexpr std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

// A mixing desk with one channel: notes are laid on it at their times, and the mix is then
// finished either as a sound that plays once or as a loop.
class Track {
public:
    // Mixes a note in. The track grows to hold it.
    Track& Add(double start_seconds, std::span<const float> note, float gain = 1);

    // Adds the echo of a small room, and lengthens the track by its tail.
    Track& Reverberate(float amount);

    // The mix scaled to the given peak, its inaudible tail cut off, ending in silence.
    Samples Once(float peak) const;
    // The mix scaled to the given peak. Whatever rings past the end is folded onto the
    // beginning, so the seam is no different from any other pair of samples.
    Samples Loop(double seconds, float peak) const;

private:
    Samples samples_;
};

// Brings the last `seconds` of the samples down to silence.
void FadeOut(Samples& samples, double seconds);

}  // namespace sounds
