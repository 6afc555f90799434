#pragma once

#include <array>

#include "bonusgames/minigames/minigame.h"

/// Three different numbers from 1 to 4, in order. In a guess, 0 is a place still empty.
using BaseballNumbers = std::array<int, 3>;

struct BaseballScore {
    /// Right numbers in the wrong place, and in the right one.
    int balls = 0;
    int strikes = 0;

    bool operator==(const BaseballScore&) const = default;
};

BaseballScore ScoreGuess(const BaseballNumbers& guess, const BaseballNumbers& answer);

/// Takes `number` out of the picks if it is among them, and otherwise puts it in the first empty place.
void TogglePick(BaseballNumbers& picks, int number);

/// Number baseball: three hidden numbers in ten guesses, each scored in balls and strikes. It pays building levels.
class BaseballGame : public Minigame {
public:
    using Minigame::Minigame;

    void Draw() override;
    std::string RewardPreview() const override;

private:
    static constexpr int kChances = kBestLevelsCount;

    void StartBaseballGame();
    void Judge();
    void PayWin();
    void DrawNumberButton(int number);

    BaseballNumbers Baseball_Target{};
    BaseballNumbers Baseball_SelectNum{};
    /// A line for each guess.
    std::string Baseball_History;
};
