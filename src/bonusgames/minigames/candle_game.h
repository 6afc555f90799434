#pragma once

#include "bonusgames/minigames/minigame.h"

/// Whether a wand that is shot at this height passes through the flame.
bool HitsFlame(float rod_height);

/// The player's wand drifts up and down and is shot at a candle, seven times. The hits multiply the income.
class CandleGame : public Minigame {
public:
    using Minigame::Minigame;

    void Draw() override;
    std::string RewardPreview() const override;

private:
    static constexpr int kShots = kBestMultiplierCount;
    static constexpr float kAimingLeft = -250;

    Routine StartCandleGame();
    Routine Aim();
    Routine Shoot();
    void Pay();

    /// Where the wand's axis and its butt are.
    float Candle_rod_height = 560;
    float Candle_rod_left = kAimingLeft;
    /// Seconds since the drift last changed its speed. It runs on from shot to shot.
    float Candle_speed_timer = 0;
    bool isCandle_Hit = false;
    int Candle_ShootChance = 0;
};
