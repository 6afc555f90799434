#pragma once

// What the minigames pay. The dearer the payment, the higher the row of each table.

/// How a run is paid for.
enum class MinigamePayment { None = -1, WingGems = 1, TwentyGems = 2, Pass = 3, HundredGems = 4 };

/// What the ladder's first draw can win.
enum class LadderPrize { None = -1, Money, Income, Building, WingGems };

/// The best counts of the two tables.
inline constexpr int kBestMultiplierCount = 7;
inline constexpr int kBestLevelsCount = 10;

/// The multiplier of money or income for a count from 1 to 7; otherwise, or unpaid, -1.
int MultiplierReward(MinigamePayment payment, int count);

/// The building levels for a count from 1 to 10; otherwise, or unpaid, 0.
int LevelsReward(MinigamePayment payment, int count);

/// The multiplier, building levels or wing gems at the ladder's slot 0 to 3; otherwise, or unpaid, -1.
int LadderReward(MinigamePayment payment, LadderPrize prize, int slot);
