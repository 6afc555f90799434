// Each game is played by what the screen shows.

#include <fmt/format.h>

#include <algorithm>

#include "achievements/ability_manager.h"
#include "bonusgames/minigames/baseball_game.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/text.h"
#include "minigame_fixture.h"
#include "playfield/builder.h"
#include "social/rank_war_info_manager.h"

namespace {

// A side is 0 for the left dial and 1 for the right one, and Hints works only with these two
// values.
class UpdownPlay : public MinigameFixture {
protected:
    /// Turns the left or the right dial, by its arrows.
    void Turn(int side, int steps) {
        // A positive count taps the upper arrow and a negative one the lower. The loop runs over
        // the absolute value, so zero taps nothing.
        const Vec2 arrow{side == 0 ? 258.f : 378.f, steps > 0 ? 610.f : 750.f};
        for (int step = 0; step < std::abs(steps); ++step) player->Tap(arrow);
    }

    bool Hints(int side, std::string_view hint) const {
        // The middle of the screen, x 320, parts the two dials. The comparison yields 0 or 1 and
        // can be matched with the side directly.
        return std::ranges::any_of(player->Texts(hint), [&](const auto& text) { return (text.box.x > 320) == side; });
    }
};

TEST_F(UpdownPlay, FollowingTheHintsWinsTheWalletTimesTheRateOfTheChancesLeft) {
    Open(Game::Updown);
    PinDraws(45);
    Start();
    Turn(0, -1);
    Turn(1, 12);
    player->Press("도전");
    EXPECT_TRUE(Hints(0, "Up\n↑↑"));
    EXPECT_TRUE(Hints(1, "Down\n↓↓"));

    Turn(0, 4);
    player->Press("도전");
    EXPECT_TRUE(Hints(0, "OK\n!!"));
    // Two of the seven chances are used, which leaves five.
    player->Expect("기회는 5번!");

    Turn(1, -5);
    player->Press("도전");
    // The third guess is made with five chances left, which pays 50 times: 1000 * 50 = 50000 joins
    // the 1000 in the wallet and makes 51000.
    ExpectResult("정답입니다!\n3번만에 맞추셨습니다!!\n\n1000원 * 50 = 5만원");
    EXPECT_EQ(moneymanager::GetMoney(), Money("51000"));
    EXPECT_EQ(RankWarInfoManager::Today_Minigame1, Money("50"));
    EXPECT_EQ(PlayInfoManager::Minigame_Pass, "0");
}

TEST_F(UpdownPlay, SevenWrongGuessesRevealTheAnswerAndPayNothing) {
    Open(Game::Updown);
    PinDraws(100);
    Start();
    // The dials stay where they start, so the same wrong guess is sent until the chances run out.
    for (int guess = 0; guess < 7; ++guess) player->Press("도전");
    ExpectResult("땡! 정답은 9 , 9 였습니다!");
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000"));
}

class CountPlay : public MinigameFixture {
protected:
    int Target() const { return *ParseInteger(Before(*After(player->Texts("목표는").at(0).text, '\n'), '!')); }

    void WaitForCounter(int value) {
        // Compares the whole text, so the goal inside its sentence is not mistaken for a counter
        // showing the same number.
        const auto is_counter = [&](const VisibleText& seen) { return seen.text == std::to_string(value); };
        player->WaitUntil([&] { return std::ranges::any_of(player->Texts(), is_counter); });
    }
};

TEST_F(CountPlay, ATouchAnywhereStopsTheCounterButNotTheOneThatStartedIt) {
    Play(Game::Count);
    player->Wait(1);
    player->Expect("READY");
    player->Press("START!!");
    // If the press on START!! also counted as the stopping touch, the counter would never get to
    // the goal and this wait would fail.
    WaitForCounter(Target());
    player->Tap(kAnywhere);

    // The record popup comes before the result, so it has to be closed first.
    ExpectBestRecord();
    ExpectResult("성공!!\n1번만에 맞추셨습니다!!\n\n1000원 * 100 = 10만원");
    EXPECT_EQ(moneymanager::GetMoney(), Money("101000"));
    EXPECT_EQ(RankWarInfoManager::Today_Minigame2, Money("100"));
    EXPECT_EQ(player->recorder.effects["minigame_bang"], 1);
}

TEST_F(CountPlay, LeftAloneItStopsTenLateAndSevenMissesEndTheRun) {
    Play(Game::Count);
    for (int left = 6; left >= 1; --left) {
        player->Until("START!!");
        // The goal is read afresh for each attempt instead of being assumed to stay the same.
        const int target = Target();
        player->Press("START!!");
        // Nothing is touched during the run: the counter passes the goal by ten and then ends the
        // attempt by itself.
        WaitForCounter(target + 10);
        player->Until(fmt::format("앞으로 {}번 남았습니다!", left));
        player->Press("예");
    }
    player->Until("START!!");
    player->Press("START!!");
    player->Press("STOP!!");
    player->Until("아이쿠! 모든 기회를 사용했습니다!");
    EXPECT_FALSE(Frame().isMinigameProcess) << "the last miss ends the run before its popup is closed";
    ExpectResult("아이쿠! 모든 기회를 사용했습니다!");
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000"));
}

class BuildPlay : public MinigameFixture {
protected:
    static std::optional<Rect> Plate(int plate) {
        // An undrawn plate gives no value instead of failing, which both the wait in Drop and the
        // check for a missing third plate need.
        const auto item = FindDrawn(fmt::format("Minigame/plate_{}", plate));
        return item ? std::optional(BoundsOf(*item)) : std::nullopt;
    }

    /// Drops a plate when its middle is between `near` and `far` from the middle of the screen.
    void Drop(int plate, float near, float far) {
        player->WaitUntil([&] {
            // A plate that is not drawn yet gets -1, below every `near` passed in, so the wait
            // goes on until it appears.
            const float distance = Plate(plate) ? std::abs(Plate(plate)->Centre().x - 320) : -1;
            return distance >= near && distance <= far;
        });
        player->Tap(kAnywhere);
    }
};

TEST_F(BuildPlay, ACarefulPlayerStacksAllTen) {
    Play(Game::Build);
    for (int plate = 0; plate < 10; ++plate) Drop(plate, 0, 6);
    ExpectBestRecord();
    // Ten plates earn 20 levels. The popup counts ten storeys to a level, so it says 200 where
    // Builder::Floor says 20.
    ExpectResult("와우 완벽해요!\n\n총 10개를 성공해 200층의 건물이 증축됩니다!");
    EXPECT_EQ(Builder::Floor, 20);
    EXPECT_EQ(RankWarInfoManager::Today_Minigame3, 20);
}

TEST_F(BuildPlay, AnOverhangEndsTheRunAndStaysRed) {
    Play(Game::Build);
    Drop(0, 0, 6);
    // At 50 to 100 pixels off the middle the plate overhangs too far, so only the first plate is
    // paid for.
    Drop(1, 50, 100);
    ExpectResult("아이쿠!\n\n총 1개를 성공해 10층의 건물이 증축됩니다.");
    EXPECT_EQ(Builder::Floor, 1);
    EXPECT_EQ(FindDrawn("Minigame/plate_1")->tint, kRed);
    EXPECT_FALSE(Plate(2));
}

TEST_F(BuildPlay, NeitherPayingNorClosingAnAnnouncementDropsThePlate) {
    // Pays step by step instead of through Start, because achievements have to be switched on
    // before the purchase is confirmed.
    Open(Game::Build);
    player->Tap(kHundredGems);
    player->Press("도전");
    AbilityManager::Instance->enabled = true;
    player->Press("예");
    // An announcement stops time, so a scale of zero means that one is open. Several may follow
    // each other, hence the repeated closing until time runs again.
    player->WaitUntil([] { return Time::Scale() == 0; }, "an achievement for the gems spent");
    while (Time::Scale() == 0) player->Press("닫기");
    player->Wait(3);
    // The plate still hangs at its height of 540, so none of the presses above was taken for a
    // drop.
    EXPECT_EQ(Plate(0)->y, 540);
}

class CandlePlay : public MinigameFixture {
protected:
    static constexpr Vec2 kFlame{515, 737};

    static Rect Wand() { return BoundsOf(*FindDrawn("Character/Rod/item_2_1_0")); }

    void Shoot(float near, float far) {
        player->WaitUntil([&] {
            const float distance = std::abs(Wand().Centre().y - kFlame.y);
            // The wand must be at its far left before its height counts. Otherwise a wand that is
            // still away from there could trigger the tap.
            return Wand().x < -249 && distance >= near && distance <= far;
        });
        player->Tap(kAnywhere);
    }
};

TEST_F(CandlePlay, SevenHitsBringTheIncomeToAHundredTimesItself) {
    Play(Game::Candle);
    // The income is set once the game is open, and the next frame brings it to the screen.
    moneymanager::money_per_sec = Money("7");
    player->Frame();
    player->Expect("초당증가금이 7원 * ???배 !!");
    for (int shot = 0; shot < 7; ++shot) Shoot(0, 30);
    ExpectBestRecord();
    ExpectResult("7번 성공! 초당증가금이 증가합니다.\n\n7원 * 100 = 700원");
    EXPECT_EQ(moneymanager::GetRootMPS(), Money("700"));
    EXPECT_EQ(RankWarInfoManager::Today_Minigame4, Money("100"));
    EXPECT_EQ(player->recorder.effects["minigame_bang"], 7);
}

TEST_F(CandlePlay, ShotsJustPastTheFlamePayNothing) {
    Play(Game::Candle);
    moneymanager::money_per_sec = Money("7");
    player->Wait(3);
    EXPECT_EQ(player->recorder.effects["minigame_shot"], 0);
    // The flame reaches 35 pixels to either side of its middle, half of the span from 462 to 532
    // in the rules, so 37 is a narrow miss.
    for (int shot = 0; shot < 7; ++shot) Shoot(37, 50);
    ExpectResult("한번도 성공하지 못했습니다...");
    EXPECT_EQ(moneymanager::GetRootMPS(), Money("7"));
}

TEST_F(CandlePlay, ATouchHeldThroughEachPauseFiresTheNextShotAtOnce) {
    Play(Game::Candle);
    player->Wait(0.5);
    player->Down(1, kAnywhere);
    // Allows 2.1 seconds for a shot and its pause, 14.7 in all. The finger is never lifted, so the
    // shots cannot depend on new touches.
    player->Wait(7 * 2.1);
    EXPECT_EQ(player->recorder.effects["minigame_shot"], 7);
    EXPECT_FALSE(Frame().isMinigameProcess);
    player->Up(1);
}

class LadderPlay : public MinigameFixture {
protected:
    /// Draws of 0 put all seven rungs between the first two lines, which therefore change places.
    void Descend(int slot) {
        const int column = slot < 2 ? 1 - slot : slot;
        player->Tap({50 + 180 * static_cast<float>(column), 570});
        player->Wait(0.3);
        // Going back in the middle of the descent must not lose the prize: the popup still has to
        // come.
        player->Back();
        player->WaitUntil([] { return Ui().isOnPopup(); });
    }
};

TEST_F(LadderPlay, TheFirstDrawPicksThePrizeAndTheSecondItsSize) {
    const struct {
        std::string_view prize;
        int amount_slot;
        std::string_view label;
        std::string_view result;
    } runs[] = {
        {"보유금", 1, "10배", "보유금이 10원배만큼 증가!\n\n1000원 * 10원 = 1만원"},
        {"초당증가금", 2, "50배", "초당증가금이 50원배만큼 증가!\n\n2원 * 50원 = 100원"},
        {"건물증축", 3, "200층", "건물이 200층만큼 증축됩니다!"},
        {"날개잼", 0, "1개", "날개잼이 1개만큼 주어집니다!"},
    };
    Open(Game::Ladder);
    PinDraws(0);
    for (int prize_slot = 0; const auto& run : runs) {
        Start();
        Descend(prize_slot++);
        player->Expect(fmt::format("{} 상품에 당첨되었습니다!", run.prize));
        player->Press("예");
        player->Expect(run.label);
        Descend(run.amount_slot);
        ExpectResult(run.result);
        // The slot was already advanced, so 1 means that the money run has just ended. The wallet
        // is checked then, and an income of 2 is set for the next run.
        if (prize_slot != 1) continue;
        EXPECT_EQ(moneymanager::GetMoney(), Money("11000"));
        moneymanager::money_per_sec = Money("2");
    }
    EXPECT_EQ(moneymanager::GetRootMPS(), Money("100"));
    EXPECT_EQ(Builder::Floor, 20);
    // Four stakes of 10 leave 60 of the 100 wing gems, and the last prize adds one.
    EXPECT_EQ(PlayInfoManager::RulletPoint, "61");
}

class BaseballPlay : public MinigameFixture {
protected:
    void Toggle(const BaseballNumbers& numbers) {
        // The buttons form a square: 1 and 2 above, 3 and 4 below, with the odd numbers on the
        // left.
        for (const int number : numbers) player->Tap({number % 2 == 1 ? 135.f : 235.f, number <= 2 ? 655.f : 755.f});
    }

    void Guess(const BaseballNumbers& guess) {
        Toggle(guess);
        player->Press("확인!");
        // The picks stay after a wrong guess, so a second press on each takes them back before the
        // next guess.
        if (Frame().isMinigameProcess) Toggle(guess);
    }

    /// Guesses the first answer that the history has not ruled out, until one wins. Returns it.
    BaseballNumbers Solve(int& guesses) {
        // The first three places of the 24 orders of 1 to 4 give each possible answer exactly
        // once.
        std::vector<BaseballNumbers> answers;
        std::array order{1, 2, 3, 4};
        do answers.push_back({order[0], order[1], order[2]});
        while (std::ranges::next_permutation(order).found);

        for (guesses = 1;; ++guesses) {
            const BaseballNumbers guess = answers.at(0);
            Guess(guess);
            if (!Frame().isMinigameProcess) return guess;
            // Keeps an answer only if the score it would give this guess is in the history. The
            // guess itself would score three strikes and goes too, so the list shrinks each round
            // and the search ends.
            std::erase_if(answers, [&](const BaseballNumbers& answer) {
                const auto [balls, strikes] = ScoreGuess(guess, answer);
                return !player->Sees(fmt::format("{} {}B {}S", fmt::join(guess, ""), balls, strikes));
            });
        }
    }
};

TEST_F(BaseballPlay, TheHistoryLeadsToTheAnswerAndTheSameShuffleIsThenWonAtOnce) {
    Open(Game::BaseBall);
    Random::Seed(3);
    Start();
    int guesses = 0;
    const BaseballNumbers answer = Solve(guesses);
    // A win at the first guess would bring up the record popup before the result and leave nothing
    // for the second run to improve.
    ASSERT_GT(guesses, 1);
    // A win at guess n is paid for 11 - n chances: the first guess counts as 10, the tenth as 1.
    const int levels = LevelsReward(MinigamePayment::WingGems, 11 - guesses);
    ExpectResult(fmt::format("{}번만에 맞췄습니다!\n건물이 {}층 증축됩니다!", guesses, 10 * levels));

    Random::Seed(3);
    Start();
    Guess(answer);
    ExpectBestRecord();
    ExpectResult("1번만에 맞췄습니다!\n건물이 200층 증축됩니다!");
    EXPECT_EQ(Builder::Floor, levels + 20);
    EXPECT_EQ(RankWarInfoManager::Today_Minigame6, levels + 20);
}

TEST_F(BaseballPlay, AnIncompleteGuessIsFreeAndTenWrongOnesLose) {
    Open(Game::BaseBall);
    Random::Seed(3);
    Start();
    player->Press("확인!");
    player->Expect("남은 횟수 : 10");
    // Seed 3 does not draw 1, 2, 3: the solver above tries that guess first with the same seed and
    // needs more than one.
    for (int guess = 0; guess < 10; ++guess) Guess({1, 2, 3});
    ExpectResult("모든 기회를 사용했습니다...");
    player->Expect("남은 횟수 : 1");
    EXPECT_EQ(Builder::Floor, 0);
}

}  // namespace
