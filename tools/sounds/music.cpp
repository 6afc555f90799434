#include "music.h"

#include <array>
#include <vector>

#include "instruments.h"

namespace sounds {
namespace {

constexpr double kBeatSeconds = 60.0 / 108;
constexpr double kBarSeconds = 3 * kBeatSeconds;
constexpr float kPeak = 0.24f;

struct Chord {
    Pitch bass;
    std::array<Pitch, 3> voices;  // Low to high, close to those of the other chords.
};

constexpr Chord kC{"C3", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3", {"A3", "D4", "F4"}};
constexpr Chord kEm{"E2", {"G3", "B3", "E4"}};
constexpr Chord kF{"F2", {"A3", "C4", "F4"}};
constexpr Chord kG{"G2", {"G3", "B3", "D4"}};
constexpr Chord kG7{"G2", {"B3", "D4", "F4"}};
constexpr Chord kAm{"A2", {"A3", "C4", "E4"}};
constexpr Chord kD7{"D3", {"A3", "C4", "F#4"}};

struct Note {
    Pitch pitch;
    double beats;
};

struct Bar {
    Chord chord;
    std::vector<Note> melody;  // Beats left over are a rest.
};

using Phrase = std::vector<Bar>;

// The theme, left hanging on the dominant.
const Phrase kQuestion{
    {kC, {{"E5", 1.5}, {"D5", 0.5}, {"E5", 1}}},  {kEm, {{"G5", 2}, {"E5", 1}}},
    {kF, {{"A5", 1.5}, {"G5", 0.5}, {"F5", 1}}},  {kC, {{"G5", 2.5}}},
    {kDm, {{"F5", 1.5}, {"E5", 0.5}, {"D5", 1}}}, {kAm, {{"E5", 1}, {"C5", 1}, {"A4", 1}}},
    {kD7, {{"C5", 1}, {"D5", 1}, {"E5", 1}}},     {kG, {{"D5", 2.5}}},
};

// The theme again, climbing higher and coming home.
const Phrase kAnswer{
    {kC, {{"E5", 1.5}, {"D5", 0.5}, {"E5", 1}}},  {kEm, {{"G5", 2}, {"E5", 1}}},
    {kF, {{"A5", 1.5}, {"B5", 0.5}, {"C6", 1}}},  {kC, {{"G5", 2}, {"E5", 1}}},
    {kDm, {{"F5", 1}, {"A5", 1}, {"F5", 1}}},     {kC, {{"E5", 1}, {"G5", 1}, {"C5", 1}}},
    {kG7, {{"D5", 1.5}, {"E5", 0.5}, {"D5", 1}}}, {kC, {{"C5", 2.5}}},
};

// A running figure that steps down bar by bar, then leads back to the theme.
const Phrase kBridge{
    {kF, {{"C5", 0.5}, {"F5", 0.5}, {"A5", 1}, {"C6", 1}}},
    {kG, {{"B5", 1.5}, {"A5", 0.5}, {"G5", 1}}},
    {kEm, {{"B4", 0.5}, {"E5", 0.5}, {"G5", 1}, {"B5", 1}}},
    {kAm, {{"A5", 1.5}, {"G5", 0.5}, {"E5", 1}}},
    {kDm, {{"A4", 0.5}, {"D5", 0.5}, {"F5", 1}, {"A5", 1}}},
    {kC, {{"G5", 1.5}, {"E5", 0.5}, {"C5", 1}}},
    {kD7, {{"D5", 1}, {"F#5", 1}, {"A5", 1}}},
    {kG7, {{"G5", 2}, {"F5", 1}}},
};

// How loudly each of the two leads plays a phrase's melody.
struct Section {
    const Phrase& phrase;
    float bell;
    float flute;
};

void AddAccompaniment(Track& track, double start, const Chord& chord) {
    track.Add(start, Bass(chord.bass, kBarSeconds), 0.42f);
    for (const Pitch voice : chord.voices) track.Add(start, Pad(voice, kBarSeconds), 0.07f);

    // The harp rolls up the chord and back in quavers, leaving the downbeat to the bass.
    const auto& [low, middle, high] = chord.voices;
    double time = start;
    for (const Pitch voice : {low, middle, high, low.Up(12), high}) {
        time += kBeatSeconds / 2;
        track.Add(time, Harp(voice, 1.1), 0.24f);
    }
}

void AddMelody(Track& track, double start, const Bar& bar, const Section& section) {
    constexpr double kBellRingSeconds = 0.9;
    double time = start;
    for (const Note& note : bar.melody) {
        const double seconds = note.beats * kBeatSeconds;
        const float accent = time == start ? 1 : 0.85f;
        track.Add(time, Bell(note.pitch, seconds + kBellRingSeconds), section.bell * accent);
        track.Add(time, Flute(note.pitch, seconds), section.flute * accent);
        time += seconds;
    }
}

}  // namespace

Samples Music() {
    const std::array form{
        Section{.phrase = kQuestion, .bell = 0.7f, .flute = 0.06f},
        Section{.phrase = kAnswer, .bell = 0.6f, .flute = 0.16f},
        Section{.phrase = kBridge, .bell = 0.12f, .flute = 0.42f},
        Section{.phrase = kAnswer, .bell = 0.45f, .flute = 0.28f},
    };

    Track track;
    double time = 0;
    for (const Section& section : form) {
        for (const Bar& bar : section.phrase) {
            AddAccompaniment(track, time, bar.chord);
            AddMelody(track, time, bar, section);
            time += kBarSeconds;
        }
    }
    return track.Reverberate(0.4f).Loop(time, kPeak);
}

}  // namespace sounds
