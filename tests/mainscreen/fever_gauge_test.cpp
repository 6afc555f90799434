/*
 * Follows the fever gauge from the hit that fills it, through the question about a video, to the
 * money rain and back to empty. `FillGauge` brings about the full gauge, and tests then answer the
 * question or leave it and watch `mState`, the gauge and the booster. The last tests cover what
 * the save file holds and how it is read back.
 */
#include <fmt/core.h>

#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

namespace {

using MenuState = ingameUI::MenuState;

// Puts the gauge just under full and lets a real AddFeverGauge finish it, so the game itself
// decides whether the question opens. The flag is set first to keep the fever tutorial out of the
// way.
void FillGauge(Player& player) {
    moneymanager::PassTutorial_Fever = true;
    Ui().fevergauge = 99.9f;
    Ui().AddFeverGauge();
    player.Frame();
}

void AwaitRain(Player& player) {
    player.WaitUntil([] { return moneyapear::Instance->isFever; }, "the rain");
}

class FeverGauge : public GameTest {
protected:
    /// As a player who has seen the tips.
    Player& LaunchVeteran() {
        // The flags are set in a run that quits, so the launch below loads a save that already
        // holds them.
        EarlierRun([](Player& player) {
            ReachPlayField(player);
            moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = true;
            player.Quit();
        });
        return LaunchPlaying();
    }
};

TEST_F(FeverGauge, AFullGaugeWaitsForTheAnswerAndThenDrains) {
    Player& player = LaunchVeteran();
    FillGauge(player);
    player.Wait(3);
    player.Back();
    EXPECT_EQ(Ui().mState, MenuState::Fever);
    EXPECT_EQ(Ui().fevergauge, 100);

    player.Press("아니요");
    // After 0.85 seconds the gauge drains from 100 to 0 in 4.5, so 2.25 seconds in it stands near
    // 50.
    player.Wait(0.85 + 2.25);
    EXPECT_NEAR(Ui().fevergauge, 50, 2);
    EXPECT_EQ(moneyapear::Instance->FeverAdBooster, 1);
    player.Wait(2.5);
    EXPECT_EQ(Ui().mState, MenuState::None);
    EXPECT_EQ(Ui().fevergauge, 0);
    EXPECT_EQ(PlayInfoManager::FeverCount, 1u);
}

TEST_F(FeverGauge, EachVideoRaisesTheBoosterUpTo900) {
    Player& player = LaunchVeteran();
    // The booster climbs by 200 with each video, and the repeated 900 shows the cap. It must drop
    // back between rounds, or the wait for a value above 1 would end on the old one.
    for (const auto& [now, next] : {std::pair{100, 300}, {300, 500}, {500, 700}, {700, 900}, {900, 900}}) {
        FillGauge(player);
        player.Expect(fmt::format("이번 {}배 -> 다음 {}배", now, next));
        player.Press("예");
        player.WaitUntil([] { return moneyapear::Instance->FeverAdBooster > 1; }, "the video's reward");
        EXPECT_EQ(moneyapear::Instance->FeverAdBooster, now);
        // A close button may turn up at any moment of the fever. It is pressed as soon as it
        // shows, and the next round starts only when no page is open.
        player.WaitUntil([&] {
            if (player.Sees("닫기")) player.Press("닫기");
            return Ui().mState == MenuState::None;
        });
    }
}

TEST_F(FeverGauge, WithoutAVideoTheFeverStartsUnboosted) {
    options.settings.video_ads.available = false;
    Player& player = LaunchVeteran();
    FillGauge(player);
    player.Press("예");
    AwaitRain(player);
    EXPECT_EQ(moneyapear::Instance->FeverAdBooster, 1);
    EXPECT_EQ(moneyapear::Instance->FeverAdBoostStack, 1);
}

TEST_F(FeverGauge, AHitThatLandsBehindAPageLeavesTheFeverForTheNext) {
    Player& player = LaunchPlaying();
    player.Press("룰렛");
    FillGauge(player);
    // The full gauge may not replace an open page. The tap after leaving the roulette is the next
    // hit, and that one opens the question.
    EXPECT_EQ(Ui().mState, MenuState::Rullet);
    player.Back();
    player.Tap({320, 700});
    player.Until("피버효과");
}

TEST_F(FeverGauge, AFullGaugeComesBackOneHitShort) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        FillGauge(player);
        player.Quit();
    });
    LaunchPlaying();
    // The file holds 100, but loading gives 99.9, so a single hit opens the question again.
    EXPECT_EQ(SaveFile::Read(SaveFile::PathOf("/FeverData", "1000000001")), "100");
    EXPECT_EQ(Ui().fevergauge, 99.9f);
}

TEST_F(FeverGauge, ADamagedFileLeavesItEmpty) {
    Player& player = Launch();
    // Written between Launch and Start, before the gauge is loaded. NaN compares false with every
    // bound, so a plain range check would let it through.
    SaveFile::Write(SaveFile::Open("/FeverData", "1000000001"), "nan");
    player.Start();
    EXPECT_EQ(Ui().fevergauge, 0);
}

}  // namespace
