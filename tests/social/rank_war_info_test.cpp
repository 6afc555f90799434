/*
 * Checks the record of a player's day in the ranking war: its text form, its place in the combined
 * messenger copy, its reset and the bonuses that go with it. All values are static, so within a
 * test each step starts from what the one before left, and several checks rely on that.
 */
#include <array>
#include <tuple>

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"
#include "support/war_scene.h"

namespace {

using War = RankWarInfoManager;
using RankWarRecord = GameTest;

TEST_F(RankWarRecord, ReadsWritesAndResets) {
    EXPECT_EQ(War::GetSaveData(), "0,1|0,1|0|0|0,1|0|0||");
    ASSERT_TRUE(War::LoadData(War::GetSaveData()));

    // An amount is stored as its leading digits and its full length, so "12,5" is 12000. It is
    // written back as "12000,5".
    ASSERT_TRUE(War::LoadData("12,5|0,1|30|4|0,1|7|2|ab|"));
    EXPECT_EQ(War::Today_GetMoney, Money("12000"));
    EXPECT_EQ(std::tuple(War::Today_UseRP, War::Today_BuildCount, War::Today_UseJam), std::tuple(30, 4, 7));

    // Fields in their older forms are passed over.
    ASSERT_TRUE(War::LoadData("9|9|31|9,1|9|7|2|ab|"));
    // Only the 31 is new. The 12000, the 4 and the other amounts are still those of the load
    // before.
    EXPECT_EQ(War::GetSaveData(), "12000,5|0,1|31|4|0,1|7|2|ab|");

    War::Today_BuildCount2 = 10;
    War::SetZero();
    EXPECT_EQ(War::GetSaveData(), "0,1|0,1|0|0|0,1|0|0|ab|");
    EXPECT_EQ(War::Today_BuildCount2, 10);
}

TEST_F(RankWarRecord, ABrokenOneStartsANewPeriod) {
    Clock::SetSource([] { return At("2026-03-02 10:59:00"); });
    // The text ends after five fields. The load reports failure, yet the 8 it had already read
    // stays.
    EXPECT_FALSE(War::LoadData("5,1|0,1|30|4|8,1|"));
    EXPECT_EQ(War::Today_RootMPG, Money("8"));
    EXPECT_EQ(War::WarCount, "24f28d3156adbd1707c9f9da9bbf071e");
}

TEST_F(RankWarRecord, IsFoundInTheMessengerCopy) {
    Launch();
    // The order counts: the last text has no semicolon, so nothing is loaded and the period is
    // still b from the case before.
    for (const auto& [data, period] : {std::pair{"A;0,1|0,1|0|0|0,1|0|0|a|*T;", "a"},
                                       {"A;B;0,1|0,1|0|0|0,1|0|0|b|", "b"},
                                       {"0,1|0,1|0|0|0,1|0|0|c|", "b"}}) {
        War::LoadDataFromNuvra(data);
        EXPECT_EQ(War::WarCount, period);
    }
}

TEST_F(RankWarRecord, SurvivesARestart) {
    EarlierRun([](Player& player) {
        player.Start();
        moneymanager::AddMoney("700");
        // More than an int can hold, so the count stops at the largest int instead of wrapping
        // round.
        moneymanager::SubJam("99999999999");
        player.Quit();
    });
    Launch().Start();
    EXPECT_EQ(War::Today_GetMoney, Money("700"));
    EXPECT_EQ(War::Today_UseJam, 2'147'483'647);
}

class BonusStacks : public InEitherScene {};

TEST_P(BonusStacks, GrowOnlyInTheWarAndFallAtAReset) {
    const auto stacks = [] {
        return std::tuple(War::BonusStack_Money, War::BonusStack_MPS,
                          std::array{War::BonusStack_Rod_Main, War::BonusStack_Rod_Sub1, War::BonusStack_Rod_Sub2,
                                     War::BonusStack_Rod_Sub3, War::BonusStack_Rod_Sub4, War::BonusStack_Rod_Sub5,
                                     War::BonusStack_Rod_Sub6, War::BonusStack_Rod_Sub7});
    };
    // At rest the two money bonuses are 1, as they are factors, and the wand bonuses are 0.
    const auto at_rest = std::tuple(Money("1"), Money("1"), std::array<int, 8>{});

    War::AddBonunsStackMoney(4);
    War::AddBonunsStackMoney(25);
    War::AddBonunsStackMPS(3);
    // Character 7, the cat, has no wand; there is none beyond 8.
    for (int character = -1; character <= 9; ++character) War::AddBonusStackRod(character, 10 + character);
    // The calls multiply: 4 times 25 gives 100. Characters 0 to 6 fill the first seven places and
    // character 8 the last one with 18; -1, 7 and 9 leave no trace. Outside the war nothing
    // changes.
    EXPECT_EQ(stacks(),
              Either(std::tuple(Money("100"), Money("3"), std::array{10, 11, 12, 13, 14, 15, 16, 18}), at_rest));

    War::SetZero();
    EXPECT_EQ(stacks(), at_rest);
}

INSTANTIATE_TEST_SUITE_P(, BonusStacks, kEitherScene, SceneTestName);

}  // namespace
