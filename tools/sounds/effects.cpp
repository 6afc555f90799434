// Whatever has a pitch is in C major, the key of the music that it plays over.
#include "effects.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "instruments.h"

namespace sounds {
namespace {

// Notes that follow each other `step` seconds apart; a step of 0 makes a chord.
Samples Run(Instrument instrument, std::initializer_list<Pitch> pitches, double step, double note_seconds) {
    // Notes longer than the step overlap and are mixed.
    Track run;
    double time = 0;
    for (const Pitch pitch : pitches) {
        run.Add(time, instrument(pitch, note_seconds));
        time += step;
    }
    // A peak of 1 matches that of a single instrument's note, so callers can weigh runs and lone
    // notes by the same gains.
    return run.Once(1);
}

// The pegs of a wheel passing its pointer as it slows to a halt with a cubic ease-out.
Track Ratchet(int pegs, double seconds) {
    Track track;
    for (int peg = 0; peg < pegs; ++peg) {
        // The half puts each peg in the middle of its share of the turn, so none falls exactly on
        // the start or the halt.
        const double turned = (peg + 0.5) / pegs;
        // Inverts the ease-out turned = 1 - (1 - t)^3 to find when a peg passes. With 40 pegs in 4
        // s the first two come at about 0.02 and 0.05 s, the last two at about 2.66 and 3.07 s.
        const double time = seconds * (1 - std::cbrt(1 - turned));
        // Two alternating pitches keep the pegs distinct, and the gain grows with the turn, from
        // 0.6125 to 1.5875 for 40 pegs, so the slow last clicks stand out.
        track.Add(time, Marimba(peg % 2 == 0 ? Pitch("G5") : Pitch("E5"), 0.06), static_cast<float>(0.6 + turned));
        track.Add(time, Puff(2400, 1600, 0.015), 0.25f);
    }
    return track;
}

// Over before the next tap at ten a second, with no treble to tire the ear.
Track Hit() {
    // The bubble's 0.085 s is the longer layer and has to stay below the 0.1 s between taps.
    return Track().Add(0, Bubble(330, 760, 0.085)).Add(0, Puff(700, 350, 0.06), 0.14f);
}

Track Button() {
    return Track().Add(0, Marimba("G5", 0.09)).Add(0, Bubble(420, 300, 0.04), 0.4f);
}

Track Message() {
    return Track().Add(0, Run(Bell, {"G5", "C6"}, 0.075, 0.3)).Reverberate(0.15f);
}

Track Error() {
    // Falls by a third, where the message sound rises.
    return Track().Add(0, Run(Harp, {"F4", "D4"}, 0.12, 0.26));
}

Track Fever() {
    // The harp's eighth note starts at 7 * 0.055 = 0.385 s and the noise is loudest at 0.4 s, so
    // both lead into the horn chord at 0.46 s. Moving one of these times means moving the others.
    return Track()
        .Add(0, Puff(400, 3000, 0.7, 0.4), 0.16f)
        .Add(0, Run(Harp, {"C4", "E4", "G4", "C5", "D5", "E5", "G5", "A5"}, 0.055, 0.3), 0.7f)
        .Add(0.46, Run(Horn, {"C5", "E5", "G5", "C6"}, 0, 0.45))
        .Add(0.46, Run(Bell, {"C6", "G6", "E6", "C7", "G6", "E7"}, 0.08, 0.45), 0.35f)
        .Reverberate(0.3f);
}

// Five turns of eight slots in the four seconds that the roulette spins.
Track RouletteStart() {
    return Ratchet(5 * 8, 4).Add(0, Puff(500, 1800, 0.5, 0.1), 0.3f);
}

Track RouletteEnd() {
    // The bells start only 0.012 s apart, so all four are in within 0.036 s and sound like one
    // strummed chord.
    return Track()
        .Add(0, Run(Marimba, {"G5", "G5"}, 0.09, 0.16), 0.7f)
        .Add(0.2, Run(Bell, {"C5", "G5", "C6", "E6"}, 0.012, 0.9))
        .Reverberate(0.25f);
}

Track NewAchievement() {
    // The fourth bell starts at 0.3 s, so the closing chord at 0.42 s lands slightly later than a
    // fifth step would.
    return Track()
        .Add(0, Run(Bell, {"E5", "G5", "C6", "D6"}, 0.1, 0.4), 0.7f)
        .Add(0.42, Run(Bell, {"G5", "C6", "E6"}, 0.02, 1))
        .Add(0.42, Run(Flute, {"C4", "G4", "E5"}, 0, 0.45), 0.45f)
        .Reverberate(0.3f);
}

Track PickupAppear() {
    // The flute adds a release of 0.12 s to the 0.02 s asked for, so notes 0.06 s apart run into
    // each other as a trill.
    return Track()
        .Add(0, Run(Flute, {"G5", "A5", "G5", "A5", "D6"}, 0.06, 0.02))
        .Add(0, Puff(1200, 3000, 0.35, 0.15), 0.12f)
        .Reverberate(0.3f);
}

Track PickupCatch() {
    // The first bell enters at 0.04 s, before the bubble ends at 0.07 s, which joins the two into
    // one sound.
    return Track()
        .Add(0, Bubble(500, 1300, 0.07), 0.7f)
        .Add(0.04, Run(Bell, {"C6", "E6", "A6"}, 0.055, 0.35))
        .Reverberate(0.2f);
}

Track MinigameButton() {
    return Track().Add(0, Run(Marimba, {"E5", "A5"}, 0.045, 0.12));
}

Track MinigameClick() {
    return Track().Add(0, Marimba("C6", 0.04)).Add(0, Puff(2500, 1800, 0.015), 0.3f);
}

Track MinigamePop() {
    return Track().Add(0, Bubble(520, 130, 0.14)).Add(0, Marimba("C5", 0.08), 0.4f);
}

Track MinigameBang() {
    return Track().Add(0, Bubble(240, 60, 0.3)).Add(0, Puff(1800, 250, 0.3), 0.8f).Reverberate(0.15f);
}

Track MinigameShine() {
    return Track().Add(0, Run(Bell, {"G5", "C6", "D6", "E6", "G6", "C7"}, 0.045, 0.4)).Reverberate(0.35f);
}

Track MinigameFanfare() {
    // The horn rings 0.07 s beyond the length given. The chord at 0.36 s thus ends at 0.59 s, just
    // before the next at 0.6 s, and that one runs 0.01 s into the final chord at 0.74 s.
    return Track()
        .Add(0, Run(Horn, {"G4", "C5", "E5"}, 0.12, 0.07), 0.6f)
        .Add(0.36, Run(Horn, {"F4", "C5", "A5"}, 0, 0.16), 0.85f)
        .Add(0.6, Run(Horn, {"G4", "D5", "B5"}, 0, 0.08), 0.85f)
        .Add(0.74, Run(Horn, {"C4", "G4", "E5", "C6"}, 0, 0.55))
        .Add(0.74, Run(Bell, {"C6", "E6", "G6", "C7"}, 0.07, 0.5), 0.25f)
        .Reverberate(0.3f);
}

Track MinigameError() {
    // The last note keeps the run's spacing of 0.14 s but is added on its own because it is held
    // longer, 0.22 s against 0.07 s.
    return Track().Add(0, Run(Horn, {"E4", "D#4"}, 0.14, 0.07)).Add(0.28, Horn("D4", 0.22), 0.9f);
}

Track MinigameSpin() {
    return Ratchet(14, 1.2).Add(0, Bubble(300, 1200, 0.3), 0.6f);
}

Track MinigameShot() {
    return Track().Add(0, Puff(3000, 600, 0.28, 0.04), 0.7f).Add(0, Bubble(1300, 300, 0.24));
}

// The names are looked up by file stem, and the first match wins, so each must be unique. The
// order has no effect.
constexpr std::array kEffects{
    Effect{"hit", Hit, 0.26f},
    Effect{"button", Button, 0.28f},
    Effect{"message", Message, 0.28f},
    Effect{"error", Error, 0.34f},
    Effect{"fever", Fever, 0.48f},
    Effect{"roulette_start", RouletteStart, 0.32f},
    Effect{"roulette_end", RouletteEnd, 0.44f},
    Effect{"new_achievement", NewAchievement, 0.44f},
    Effect{"pickup_appear", PickupAppear, 0.24f},
    Effect{"pickup_catch", PickupCatch, 0.34f},
    Effect{"minigame_button", MinigameButton, 0.28f},
    Effect{"minigame_click", MinigameClick, 0.24f},
    Effect{"minigame_pop", MinigamePop, 0.38f},
    Effect{"minigame_bang", MinigameBang, 0.45f},
    Effect{"minigame_shine", MinigameShine, 0.32f},
    Effect{"minigame_fanfare", MinigameFanfare, 0.46f},
    Effect{"minigame_error", MinigameError, 0.26f},
    Effect{"minigame_spin", MinigameSpin, 0.3f},
    Effect{"minigame_shot", MinigameShot, 0.32f},
};

}  // namespace

std::span<const Effect> Effects() {
    // The table has static storage, so the span stays valid for the whole run.
    return kEffects;
}

}  // namespace sounds
