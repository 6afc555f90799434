#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "track.h"

// The voices that the effects and the music are played on. Each returns one note that starts
// and ends in silence, with a peak of roughly 1.
namespace sounds {

// A note of the equal-tempered scale, written as "C4" (middle C) or "F#5". A misspelt one does not compile.
class Pitch {
public:
    consteval Pitch(const char* name) : key_(KeyOf(name)) {}

    constexpr Pitch Up(int semitones) const {
        Pitch raised = *this;
        raised.key_ += semitones;
        return raised;
    }
    double Hertz() const;

private:
    static constexpr int KeyOf(std::string_view name) {
        const std::size_t step = std::string_view("C D EF G A B").find(name.front());
        const bool sharp = name[1] == '#';
        const int octave = name.back() - '0';
        if (step == std::string_view::npos || name.size() != (sharp ? 3u : 2u) || octave < 0 || octave > 8) {
            throw std::invalid_argument("not a note");
        }
        return 12 * octave + static_cast<int>(step) + (sharp ? 1 : 0);
    }

    int key_;  // Semitones above C0.
};

using Instrument = Samples (*)(Pitch pitch, double seconds);

// Struck: the note dies away over `seconds`.
Samples Marimba(Pitch pitch, double seconds);
Samples Bell(Pitch pitch, double seconds);
Samples Harp(Pitch pitch, double seconds);
Samples Bass(Pitch pitch, double seconds);

// Held for `seconds`, then released.
Samples Flute(Pitch pitch, double seconds);
Samples Horn(Pitch pitch, double seconds);
Samples Pad(Pitch pitch, double seconds);

// A round tone that slides between two frequencies as it dies away: bubbles, drops and thuds.
Samples Bubble(double from_hertz, double to_hertz, double seconds);
// A breath of noise whose colour slides between two frequencies, loudest after `attack` seconds.
Samples Puff(double from_hertz, double to_hertz, double seconds, double attack = 0.003);

}  // namespace sounds
