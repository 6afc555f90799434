#pragma once

#include "bonusgames/minigames/minigame.h"

/// What a stopped counter counts as: the nearest whole number, and the even one when it stands halfway.
int StoppedValue(float counter);

/// Money stop: a counter runs up and must be stopped on its target, within seven tries. It pays money.
class CountGame : public Minigame {
public:
    using Minigame::Minigame;

    void Draw() override;
    std::string RewardPreview() const override { return MultiplierByTriesPreview(); }

private:
    static constexpr int kChances = kBestMultiplierCount;

    enum Board { kIdle, kTick, kTock, kStopped };

    Routine StartCountGame();
    /// From the wait for the start to the end of the pause after the stop. True for a hit.
    Task<bool> PlayTry();
    void PayWin();

    Board Count_BG_index = kIdle;
    int Countgame_Target = 0;
    float Countgame_Timer = 0;
    bool CountGame_WaitForStart = false;
};
