/*
 * Tests the prize tables and the attendance rule as plain functions, without launching a game.
 * ExpectBands probes each wheel at both ends of its eight bands and compares the angle found,
 * which ties the table edges to the slot order in kAngles. The other tests cover how luck
 * stretches the top bands, how announcements are worded, and when an attendance spin is due.
 */
#include "bonusgames/roulette/attendance_rules.h"
#include "bonusgames/roulette/prize_tables.h"
#include "support/game_test.h"

namespace {

/// The order in which the bands of every wheel visit the slots.
constexpr std::array kAngles{337.5f, 157.5f, 67.5f, 247.5f, 22.5f, 202.5f, 112.5f, 292.5f};

/// `edges` are where the eight bands begin, and then the highest draw.
template <class PrizeType>
void ExpectBands(const Slots<PrizeType>& slots, std::array<float, 9> edges) {
    for (std::size_t band = 0; band < kAngles.size(); ++band) {
        // A band ends just below the next one's start, so the largest float under that edge is
        // probed, about 7.9999995 for an edge of 8. The last band has no successor and includes
        // its end.
        const float last = band == 7 ? edges[8] : std::nextafter(edges[band + 1], 0.f);
        EXPECT_EQ(SlotFor(slots, edges[band]).angle, kAngles[band]) << edges[band];
        EXPECT_EQ(SlotFor(slots, last).angle, kAngles[band]) << last;
    }
}

TEST(PrizeTables, EachBandHoldsBothOfItsEdges) {
    ExpectBands(NormalSlots(TopBand(0, 0)), {0, 8, 16, 39.5f, 63, 74, 85, 92.5f, 100});
    ExpectBands(VIPSlots(TopBand(0, 0)), {0, 10, 20, 40, 60, 72.5f, 85, 92.5f, 100});
    ExpectBands(kTodaySlots, {0, 10, 20, 27.5f, 35, 50, 65, 82.5f, 100});
    ExpectBands(kPointSlots, {0, 8, 15, 28, 40, 58, 75, 88, 99});
    ExpectBands(kRebirthSlots, {0, 13, 25, 38, 50, 63, 75, 88, 99});
}

TEST(PrizeTables, LuckWidensOnlyTheTopBands) {
    // Without luck the top two bands share 85 to 100. Luck of 24.5 adds twice that, 49, to the
    // end, giving 149, and the border between them stays halfway at 117.
    ExpectBands(NormalSlots(TopBand(24.5f, 0)), {0, 8, 16, 39.5f, 63, 74, 85, 117, 149});
    EXPECT_EQ(NormalSlots(TopBand(24.5f, 0)).back().below, 149);
    EXPECT_EQ(VIPSlots(TopBand(0, 10)).back().below, 145);
}

TEST(PrizeTables, EachAnnouncementNamesWhatIsPaid) {
    const std::map<Prize::Kind, std::string> words{{Prize::WandLevels, "마법봉 레벨 + "},
                                                   {Prize::MoneyTimes, "보유금 "},
                                                   {Prize::IncomeTimes, "초당 증가금 "},
                                                   {Prize::Passes, "미니게임 이용권\n"},
                                                   {Prize::Gems, "잼 "}};
    for (const Slots<Prize>& slots : {NormalSlots(0), VIPSlots(0), kTodaySlots, kPointSlots}) {
        for (const auto& [below, angle, prize] : slots) {
            // Kinds missing from the map above must have an empty text, because at() throws for
            // them.
            if (prize.text.empty()) continue;
            // Cuts off as many bytes as the expected beginning has; the next check proves that the
            // beginning really matched. "초당 증가금 11배 당첨!" leaves "배 당첨!".
            const std::string rest(prize.text.substr((words.at(prize.kind) + prize.AmountText()).size()));
            EXPECT_EQ(prize.text, words.at(prize.kind) + prize.AmountText() + rest);
            EXPECT_THAT(rest, testing::AnyOf(" 당첨!", "배 당첨!", "개 당첨!"));
        }
    }
}

TEST(AttendanceRules, ThreeHoursOrForAVipAnotherClockHour) {
    struct Case {
        const char* last;
        const char* now;
        bool vip;
        bool due;
    };
    // The cases sit on the borders: one second short of three hours and exactly three hours, then
    // for a VIP 59 minutes within one clock hour and one minute across two. The last has the same
    // day number and hour a month later, so comparing those two alone would not do.
    for (const Case& c : {
             Case{"2026-03-05 10:20:00", "2026-03-05 13:19:59", false, false},
             Case{"2026-03-05 10:20:00", "2026-03-05 13:20:00", false, true},
             Case{"0001-01-01 00:00:00", "2026-03-05 00:00:00", false, true},
             Case{"2026-03-05 10:00:00", "2026-03-05 10:59:59", true, false},
             Case{"2026-03-05 10:59:00", "2026-03-05 11:00:00", true, true},
             Case{"2026-03-05 14:10:00", "2026-04-05 14:30:00", true, true},
         }) {
        EXPECT_EQ(IsAttendanceDue(At(c.now), At(c.last), c.vip), c.due) << c.last << " to " << c.now;
    }
}

}  // namespace
