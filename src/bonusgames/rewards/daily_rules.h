#pragma once

#include <array>

#include "engine/date_time.h"

// The daily gift.

struct DailyGift {
    int gems;
    /// Paid on top to a VIP.
    int vip_bonus;
};

/// Day 1 first.
inline constexpr std::array<DailyGift, 7> kDailyGifts{
    {{10, 50}, {20, 100}, {30, 150}, {50, 250}, {70, 350}, {100, 500}, {200, 1000}}};

// The daily mission.

inline constexpr int kMissionFevers = 5;
inline constexpr int kMissionGemsPerLevel = 50;

enum class MissionSeason { NotYet, Running, Over };

MissionSeason MissionSeasonAt(DateTime now);

/// Whether the mission that began at `last`, with `fevers` counted, leads to the next level on the date of `now`.
bool MissionStreakHolds(DateTime last, int fevers, DateTime now);
