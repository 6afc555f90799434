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

    /// Gives the wallet that many digits, and the income and every hit a little fewer.
    static void SetDigits(int digits);

private:
    TemporaryFolder data_folder_;

public:
    Player player;
};
