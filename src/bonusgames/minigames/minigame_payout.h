#pragma once

#include <cstdint>
#include <string>

#include "economy/money.h"

// How the minigames pay. None of this saves, or opens the game's own popup.

/// A multiplication as the result popups show it.
struct Multiplied {
    Money before;
    int rate = 0;
    Money result;

    /// "100원 * 1,000 = 10만원"
    std::string ToText() const;
};

/// Adds the wallet times `rate` to the wallet, and reports what was added.
Multiplied PayMoneyReward(int rate);

/// Brings the income to `rate` times itself, and reports it with the achievements' bonus.
Multiplied PayIncomeReward(int rate);

/// Gives the passes for a best record, with a notice, unless the game has no bonuses left today.
void PayBestRecordBonus(std::uint32_t& bonuses_left);

/// With thousands separators.
std::string Grouped(std::int64_t number);
