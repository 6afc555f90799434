#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <random>
#include <utility>

namespace sounds {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
// A struck note falls to e^-5, under 1 %, over its length.
constexpr double kDecayOverNote = 5;
// Just long enough to take the click out of an edge.
constexpr double kEdgeSeconds = 0.003;

// One sine wave of a note.
struct Partial {
    double ratio;  // Its frequency over the note's.
    double gain;
    double decay;  // How fast it dies: 1 with the note, 2 twice as fast, 0 never.
};

Samples Shaped(Samples note, double attack_seconds, double release_seconds) {
    const std::size_t attack = std::min(SampleCount(attack_seconds), note.size());
    for (std::size_t i = 0; i < attack; ++i) note[i] *= static_cast<float>(i) / static_cast<float>(attack);
    FadeOut(note, release_seconds);
    return note;
}

// Each partial is a point spiralling in on the complex plane, which costs one multiplication a sample.
Samples Ring(Pitch pitch, double seconds, std::initializer_list<Partial> partials) {
    Samples note(SampleCount(seconds));
    for (const Partial& partial : partials) {
        const double hertz = pitch.Hertz() * partial.ratio;
        if (hertz >= kSampleRate / 2.0) continue;
        const double shrink = std::exp(-kDecayOverNote * partial.decay / static_cast<double>(note.size()));
        const std::complex<double> step = std::polar(shrink, hertz * kRadiansPerHertz);
        std::complex<double> point = partial.gain;
        for (float& sample : note) {
            sample += static_cast<float>(point.imag());
            point *= step;
        }
    }
    return note;
}

Samples Struck(Pitch pitch, double seconds, std::initializer_list<Partial> partials) {
    return Shaped(Ring(pitch, seconds, partials), kEdgeSeconds, seconds / 5);
}

// A sound that dies away while its frequency slides; `next` gives a sample for the frequency of the moment.
Samples Slide(double from_hertz, double to_hertz, double seconds, double attack, auto next) {
    Samples note(SampleCount(seconds));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(note.size());
        const double hertz = from_hertz * std::pow(to_hertz / from_hertz, progress);
        const double decayed = std::max(0.0, (progress * seconds - attack) / (seconds - attack));
        note[i] = static_cast<float>(next(hertz * kRadiansPerHertz) * std::exp(-kDecayOverNote * decayed));
    }
    return Shaped(std::move(note), attack, seconds / 5);
}

}  // namespace

double Pitch::Hertz() const {
    return 440 * std::exp2((key_ - KeyOf("A4")) / 12.0);
}

Samples Marimba(Pitch pitch, double seconds) {
    return Struck(pitch, seconds, {{1, 0.85, 1}, {4, 0.16, 4}, {9.8, 0.02, 10}});
}

Samples Bell(Pitch pitch, double seconds) {
    return Struck(pitch, seconds, {{1, 0.75, 1}, {2, 0.2, 1.6}, {3, 0.07, 2.5}, {5.4, 0.03, 6}});
}

Samples Harp(Pitch pitch, double seconds) {
    return Struck(pitch, seconds, {{1, 0.7, 1}, {2, 0.28, 1.7}, {3, 0.12, 2.6}, {4, 0.05, 4}});
}

// The overtones carry the line on a phone's speaker, which cannot sound the fundamental.
Samples Bass(Pitch pitch, double seconds) {
    return Shaped(Ring(pitch, seconds, {{1, 0.7, 0.4}, {2, 0.35, 0.6}, {3, 0.14, 0.9}, {4, 0.06, 1.3}}), 0.012, 0.12);
}

// A second fundamental, a few hertz off, makes the held note waver like breath.
Samples Flute(Pitch pitch, double seconds) {
    constexpr double kRelease = 0.12;
    return Shaped(Ring(pitch, seconds + kRelease, {{1, 0.8, 0.1}, {1.007, 0.08, 0}, {2, 0.14, 0.15}, {3, 0.05, 0.25}}),
                  0.035, 1.5 * kRelease);
}

Samples Horn(Pitch pitch, double seconds) {
    constexpr double kRelease = 0.07;
    return Shaped(Ring(pitch, seconds + kRelease,
                       {{1, 0.6, 0.12}, {2, 0.35, 0.16}, {3, 0.2, 0.24}, {4, 0.1, 0.35}, {5, 0.04, 0.5}}),
                  0.018, kRelease);
}

Samples Pad(Pitch pitch, double seconds) {
    constexpr double kSwell = 0.45;
    return Shaped(Ring(pitch, seconds + kSwell, {{0.998, 0.6, 0}, {1.003, 0.25, 0}, {2.001, 0.14, 0}}), kSwell, kSwell);
}

Samples Bubble(double from_hertz, double to_hertz, double seconds) {
    return Slide(from_hertz, to_hertz, seconds, kEdgeSeconds,
                 [phase = 0.0](double radians) mutable { return std::sin(phase += radians); });
}

// White noise through a state-variable band-pass filter. The generator keeps its default seed,
// so every build makes the same files.
Samples Puff(double from_hertz, double to_hertz, double seconds, double attack) {
    std::minstd_rand random;
    double low = 0;
    double band = 0;
    return Slide(from_hertz, to_hertz, seconds, attack, [&](double radians) {
        const double noise = 2 * static_cast<double>(random()) / static_cast<double>(std::minstd_rand::max()) - 1;
        low += radians * band;
        band += radians * (noise - low - 0.6 * band);
        return band * 0.6 / std::sqrt(radians);
    });
}

}  // namespace sounds
