/*
 * Checks the play statistics as one record of fields separated by bars, and their life across
 * restarts. Fields are loaded and saved by position, so the tests compare whole records as well as
 * single values. For the daily allowances an earlier run spends them and quits, and a second
 * launch on a chosen date shows whether they come back.
 */
#include "bonusgames/bingo/bingo_manager.h"
#include "economy/record.h"
#include "engine/clock.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

namespace {

using Info = PlayInfoManager;
using PlayStatistics = GameTest;

void SpendAllowances(Player& player) {
    player.Start();
    Info::SubMinigameCount(3);
    Info::RulletPoint_TodayLeftCount = "0";
    Info::Minigame6_BestRewardCount = 1;
    // Points are a possession and no allowance, so they have to outlast the change of day that
    // refills the others.
    Info::RulletPoint = "12";
    player.Quit();
}

auto Allowances() {
    return std::tuple(Info::GetMinigameCount(3), Info::RulletPoint_TodayLeftCount, Info::Minigame6_BestRewardCount);
}

TEST_F(PlayStatistics, TheRecordHoldsEveryFieldInItsPlace) {
    Clock::SetSource([] { return At("2026-03-02 10:00:00"); });
    // Apart from the two dates and the card, each field holds its own position, so two fields that
    // were swapped would show at once.
    const std::string record =
        "0|1|2|3|4|5|6|7|8|9|10|11|12|2026-03-02 10:00:00|14|15|260301|17|18|19|20|21|22|23|24|25|card|27|28|29|";
    Info info;
    info.LoadData(record);
    EXPECT_EQ(Info::GetSaveData(), record);
    EXPECT_EQ(std::tuple(Info::WaitTime, Info::RulletBestCount, Info::BuyCount, Info::FingerTouchCount),
              std::tuple(4u, 7u, 9u, 12u));
    // Game 5 sits in field 21 but game 6 in field 27, apart from the others. A game without a
    // field gives 0.
    EXPECT_EQ(std::tuple(Info::GetMinigameCount(5), Info::GetMinigameCount(6), Info::GetMinigameCount(7)),
              std::tuple(21u, 27u, 0u));

    Info::SetZero();
    // Counters go to 0 and allowances to their full 50, 99 or 5, while the dates and the card
    // stay.
    EXPECT_EQ(Info::GetSaveData(),
              "0|0|0|0|0|0|0|0|0|0|0|0|0|2026-03-02 10:00:00|0|99|260301|50|50|50|50|50|5|5|5|5|card|50|5|0|");
}

TEST_F(PlayStatistics, ShortRecordsLoadAndBadOnesStop) {
    Info info;
    Info::RulletPoint = "40";
    info.LoadData("1|1|1|1|1|1|1|1|1|1|1|1|1|");
    info.LoadData("2|2|2|2|2|2|2|2|2|2|2|2|2|||7|");
    // The first record ends before the points and the second leaves their field empty; either way
    // the old value is kept.
    EXPECT_EQ(Info::RulletPoint, "40");
    EXPECT_EQ(Info::RulletPoint_TodayLeftCount, "7");

    // In turn: too few fields, a negative number, 2^32, which is one more than 32 bits hold, and a
    // number with a letter behind it.
    for (const char* bad : {"3|3|", "3|-1|", "3|4294967296|", "3|3|3|3|3|3|3|3|3|3|3|3|3||4x|"}) {
        EXPECT_THROW(info.LoadData(bad), RecordError) << bad;
    }
}

TEST_F(PlayStatistics, AllowancesStaySpentOnTheSameDay) {
    EarlierRun(SpendAllowances);
    options.clock = At("2026-03-02 23:50:00");
    Launch().Start();
    EXPECT_EQ(Allowances(), std::tuple(49u, "0", 1u));
}

TEST_F(PlayStatistics, AllowancesRefillOnAnotherDay) {
    EarlierRun(SpendAllowances);
    options.clock = At("2026-03-03 00:10:00");
    Launch().Start();
    EXPECT_EQ(Allowances(), std::tuple(50u, "99", 5u));
    // The refill is dated to midnight and not to the launch at 00:10.
    EXPECT_EQ(Info::RulletPointRefreshTime, At("2026-03-03 00:00:00"));
    EXPECT_EQ(Info::RulletPoint, "12");
}

TEST_F(PlayStatistics, TheBingoCardSurvivesARestart) {
    const std::string card = "1010000000000000000000001yxwvutsrqponmlkjihgfedcba";
    EarlierRun([&](Player& player) {
        player.Start();
        BingoManager::Instance->LoadData(card);
        player.Quit();
    });
    Launch().Start();
    EXPECT_EQ(BingoManager::GetSaveData(), card);
}

TEST_F(PlayStatistics, CountTheSecondsPlayedAndIdle) {
    Player& player = LaunchPlaying();
    player.Down(0, {320, 600});
    player.Frame();
    // Reset only after a frame with the finger down, so that idle time from before doesn't count.
    Info::PlayTime = Info::WaitTime = 0;
    player.Wait(10);
    EXPECT_NEAR(Info::PlayTime, 10, 1);
    EXPECT_EQ(Info::WaitTime, 0u);
    player.Up(0);
    player.Wait(6);
    EXPECT_NEAR(Info::WaitTime, 5, 1);

    const std::uint32_t before = Info::PlayTime;
    player.Pause();
    player.Wait(600);
    player.Resume();
    player.Frame();
    // Ten minutes in the background add no more than a single second.
    EXPECT_EQ(Info::PlayTime, before + 1);
}

}  // namespace
