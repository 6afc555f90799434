#pragma once

#include <string>

/// One gift that the game server holds for the player. All of it comes from outside and may be anything.
struct GiftEntry {
    /// Its number on the server.
    double idx = 0;
    /// One of NetworkConstant's GIFT_TYPE constants.
    int giftType = 0;
    /// Digits or, for money and income, also "digits,length".
    std::string amount;
    std::string message1;
    std::string message2;
    std::string remaindate;
};
