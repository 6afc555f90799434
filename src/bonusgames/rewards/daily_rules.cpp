/*
 * Judges the mission's season and streak from the times passed in, without reading a clock or
 * keeping state. The closing moment itself already counts as over.
 */
#include "bonusgames/rewards/daily_rules.h"

namespace {

constexpr DateTime::Parts kMissionOpens{2019, 11, 20};
constexpr DateTime::Parts kMissionCloses{2019, 12, 14};

}  // namespace

MissionSeason MissionSeasonAt(DateTime now) {
    if (now < DateTime::FromParts(kMissionOpens)) return MissionSeason::NotYet;
    return now < DateTime::FromParts(kMissionCloses) ? MissionSeason::Running : MissionSeason::Over;
}

bool MissionStreakHolds(DateTime last, int fevers, DateTime now) {
    // Whole dates are compared: a mission begun late on the 5th still holds on the 6th and lapses
    // on the 7th.
    return fevers >= kMissionFevers && now.Date() <= last.Date().AddDays(1) && now.Date() >= last.Date().AddDays(-1);
}
