#pragma once

#include <array>

#include "bonusgames/minigames/minigame.h"

/// Two hidden digits in seven guesses; after each, both tell whether they are higher or lower. It pays money.
class UpdownGame : public Minigame {
public:
    using Minigame::Minigame;

    void Draw() override;
    std::string RewardPreview() const override { return MultiplierByTriesPreview(); }

private:
    static constexpr int kChances = kBestMultiplierCount;
    static constexpr int kNone = -1;

    /// The left and the right digit.
    using Digits = std::array<int, 2>;

    void StartUpdownGame();
    void Judge();
    void EndRun();
    Routine UpdownResultAction();
    void DrawDial(std::size_t side);
    void DrawHint(std::size_t side) const;

    Digits Updown_Val{kNone, kNone};
    Digits Updown_MyVal{};
    /// The last guess that was judged.
    Digits Updown_ResultVal{kNone, kNone};
    /// How far each hint has bounced.
    std::array<float, 2> Updown_ResultLabel_height{};
};
