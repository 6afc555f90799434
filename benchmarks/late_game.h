#pragma once

#include "economy/money.h"
#include "playtest/player.h"

/// A game on the prepared save "late", in a data folder of its own and with the log switched off.
class LateGame {
public:
    explicit LateGame(int width = 640, int height = 1136);

    /// Starts the game and returns on a free play field.
    void Enter();
    /// Declines or closes whatever dialog has come up.
    void Dismiss();
    /// Drops every banknote there is within two seconds, which is far more than any hand can.
    void FillTheAir();
    /// Fills the fever gauge, taps, declines the booster and returns once the fever runs.
    void StartFever();

    /// Gives the wallet that many digits, and the income and every hit a little fewer.
    static void SetDigits(int digits);

private:
    TemporaryFolder data_folder_;

public:
    Player player;
};
