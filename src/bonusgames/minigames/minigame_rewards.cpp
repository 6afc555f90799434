/*
 * Looks up what a run pays from constant tables, with the payment as the row and the count or slot
 * as the column. The three public functions go through LookUp, which yields nothing for an unpaid
 * run or a column outside the table, and each puts its own fallback in place of that.
 */
#include "bonusgames/minigames/minigame_rewards.h"

#include <array>
#include <optional>

namespace {

/// A row for each payment, in the order of their numbers.
template <std::size_t kColumns>
using RewardTable = std::array<std::array<int, kColumns>, 4>;

// Each row needs all of its columns, since missing ones would silently become 0.
constexpr RewardTable<kBestMultiplierCount> kMultipliers{{
    {5, 10, 20, 30, 50, 80, 100},
    {10, 30, 50, 100, 200, 300, 500},
    {50, 100, 200, 300, 500, 700, 1'000},
    {100'000, 200'000, 300'000, 500'000, 1'000'000, 10'000'000, 100'000'000},
}};

constexpr RewardTable<kBestLevelsCount> kLevels{{
    {1, 2, 3, 4, 5, 6, 8, 10, 15, 20},
    {3, 6, 9, 12, 15, 20, 25, 30, 40, 50},
    {5, 10, 15, 20, 25, 30, 40, 50, 70, 100},
    {15, 30, 45, 60, 75, 100, 125, 150, 200, 250},
}};

constexpr RewardTable<4> kLadderMultipliers{{
    {2, 10, 50, 100},
    {10, 100, 300, 500},
    {100, 300, 500, 1'000},
    {100'000, 1'000'000, 10'000'000, 100'000'000},
}};

constexpr RewardTable<4> kLadderLevels{{
    {1, 5, 10, 20},
    {5, 15, 30, 50},
    {10, 25, 50, 100},
    {50, 100, 150, 250},
}};

constexpr RewardTable<4> kLadderWingGems{{
    {1, 3, 5, 10},
    {5, 15, 25, 50},
    {10, 30, 50, 100},
    {50, 100, 150, 250},
}};

template <std::size_t kColumns>
std::optional<int> LookUp(const RewardTable<kColumns>& table, MinigamePayment payment, int column) {
    if (payment == MinigamePayment::None || column < 0 || column >= static_cast<int>(kColumns)) return std::nullopt;
    // Payments are numbered from 1, rows and columns from 0: Pass with count 7 arrives as column 6
    // and reads row 2, which gives 1,000.
    return table[static_cast<std::size_t>(payment) - 1][static_cast<std::size_t>(column)];
}

}  // namespace

int MultiplierReward(MinigamePayment payment, int count) {
    return LookUp(kMultipliers, payment, count - 1).value_or(-1);
}

int LevelsReward(MinigamePayment payment, int count) {
    // 0 and not -1, since DrawLevelsHeadline shows zero floors as unknown while idle.
    return LookUp(kLevels, payment, count - 1).value_or(0);
}

int LadderReward(MinigamePayment payment, LadderPrize prize, int slot) {
    switch (prize) {
        case LadderPrize::Money:
        case LadderPrize::Income: return LookUp(kLadderMultipliers, payment, slot).value_or(-1);
        case LadderPrize::Building: return LookUp(kLadderLevels, payment, slot).value_or(-1);
        case LadderPrize::WingGems: return LookUp(kLadderWingGems, payment, slot).value_or(-1);
        case LadderPrize::None: break;
    }
    return -1;
}
