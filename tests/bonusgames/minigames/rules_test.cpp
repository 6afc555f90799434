/*
 * Checks the rules of the minigames by calling them directly, with no screen and no running game.
 * Rewards, rounding, bounds and scores are compared with fixed values, mostly right at the limits
 * where a result changes. Ladders are drawn at random, so ExpectFairLadder tests properties that
 * each of them must have, for seeded draws as well as for constant ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "bonusgames/minigames/baseball_game.h"
#include "bonusgames/minigames/build_game.h"
#include "bonusgames/minigames/candle_game.h"
#include "bonusgames/minigames/count_game.h"
#include "bonusgames/minigames/ladder_game.h"
#include "engine/random.h"

namespace {

using enum MinigamePayment;

TEST(MinigameRules, ThePassPaysMoreThanTwentyGemsAndLessThanAHundred) {
    EXPECT_EQ(MultiplierReward(WingGems, 1), 5);
    EXPECT_EQ(MultiplierReward(TwentyGems, 7), 500);
    EXPECT_EQ(MultiplierReward(Pass, 7), 1000);
    EXPECT_EQ(MultiplierReward(HundredGems, 7), 100'000'000);
    EXPECT_EQ(LevelsReward(Pass, 10), 100);
    EXPECT_EQ(LadderReward(Pass, LadderPrize::Building, 1), 25);
    EXPECT_EQ(LadderReward(Pass, LadderPrize::WingGems, 1), 30);
}

// The counts and slots lie just outside the valid ranges of 1 to 7, 1 to 10 and 0 to 3.
// Multipliers and ladder prizes answer -1, but levels answer 0.
TEST(MinigameRules, NothingIsPaidOutsideTheTables) {
    for (const int count : {0, 8}) EXPECT_EQ(MultiplierReward(Pass, count), -1);
    for (const int count : {0, 11}) EXPECT_EQ(LevelsReward(Pass, count), 0);
    for (const int slot : {-1, 4}) EXPECT_EQ(LadderReward(Pass, LadderPrize::Money, slot), -1);
    EXPECT_EQ(MultiplierReward(None, 1), -1);
    EXPECT_EQ(LevelsReward(None, 1), 0);
    EXPECT_EQ(LadderReward(Pass, LadderPrize::None, 0), -1);
}

TEST(MinigameRules, ACounterStoppedHalfwayGoesToTheEvenNumber) {
    EXPECT_EQ(StoppedValue(34.5f), 34);
    EXPECT_EQ(StoppedValue(34.51f), 35);
    EXPECT_EQ(StoppedValue(35.49f), 35);
    EXPECT_EQ(StoppedValue(35.5f), 36);
}

TEST(MinigameRules, APlateMayOverhangByThreePixelsOnEitherSide) {
    // The lower plate covers 120 to 520. One 360 wide at 343 ends at 523, exactly three pixels
    // over.
    constexpr PlateSpan kBelow{320, 400};
    for (const float side : {-1.f, 1.f}) {
        EXPECT_TRUE(IsStacked({320 + side * 23, 360}, kBelow));
        EXPECT_FALSE(IsStacked({320 + side * 23.01f, 360}, kBelow));
    }
}

TEST(MinigameRules, TheEdgesOfTheFlameMiss) {
    EXPECT_FALSE(HitsFlame(462));
    EXPECT_TRUE(HitsFlame(462.5f));
    EXPECT_TRUE(HitsFlame(531.5f));
    EXPECT_FALSE(HitsFlame(532));
}

void ExpectFairLadder(const LadderRungs& rungs) {
    int count = 0;
    // Each rung is one true value in the gap between two neighbouring lines.
    for (const auto& gap : rungs.Ladder_vals) count += static_cast<int>(std::ranges::count(gap, true));
    EXPECT_GE(count, 7);
    EXPECT_LE(count, 14);

    std::set<int> slots;
    for (int start = 0; start < LadderRungs::kLines; ++start) {
        int line = start;
        for (int row = 0; row < LadderRungs::kRows; ++row) line = rungs.Cross(line, row);
        slots.insert(line);
    }
    // A set drops duplicates, so two starts that met in one slot would leave fewer than four.
    EXPECT_EQ(slots, (std::set{0, 1, 2, 3}));
}

TEST(MinigameRules, EveryLadderLeadsToFourDifferentSlots) {
    Random::Seed(1);
    for (int ladder = 0; ladder < 2000; ++ladder) ExpectFairLadder(LadderRungs::Draw());
}

TEST(MinigameRules, SettingUpALadderEndsWhateverIsDrawn) {
    for (const double draw : {0.0, 0.5, 0.6, 1.0}) {
        // The source repeats one value for ever, so a setup that merely drew again for a taken
        // place would never finish.
        Random::SetSource([draw] { return draw; });
        ExpectFairLadder(LadderRungs::Draw());
    }
}

TEST(MinigameRules, BaseballTellsBallsFromStrikes) {
    constexpr BaseballNumbers kAnswer{1, 2, 3};
    EXPECT_EQ(ScoreGuess({2, 3, 1}, kAnswer), (BaseballScore{.balls = 3, .strikes = 0}));
    // The 1 is in its place and makes a strike, the 2 belongs elsewhere and makes a ball, and the
    // 4 does not occur.
    EXPECT_EQ(ScoreGuess({1, 4, 2}, kAnswer), (BaseballScore{.balls = 1, .strikes = 1}));
    EXPECT_EQ(ScoreGuess(kAnswer, kAnswer), (BaseballScore{.balls = 0, .strikes = 3}));
}

TEST(MinigameRules, APickFillsTheFirstGapAndASecondPressTakesItBack) {
    BaseballNumbers picks{};
    for (const int number : {3, 1, 4, 2}) TogglePick(picks, number);
    EXPECT_EQ(picks, (BaseballNumbers{3, 1, 4}));
    // Zero marks a gap. Taking back 1 and 4 leaves 3, 0, 0, and 2 then goes into the first gap.
    for (const int number : {1, 4, 2}) TogglePick(picks, number);
    EXPECT_EQ(picks, (BaseballNumbers{3, 2, 0}));
}

}  // namespace
