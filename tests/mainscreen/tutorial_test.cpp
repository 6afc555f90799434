/*
 * Walks through the tutorial as a player would, by earning money until a prompt appears and then
 * tapping where the drawn hand points. Game time stands still while the hand is shown, yet the
 * player's waits go on. Steps are checked by their effects: levels bought, flags set and the time
 * scale. Waits on either side of three or five seconds pin down how long a step lasts.
 */
#include <algorithm>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/tutorial_manager.h"
#include "playfield/builder.h"
#include "support/game_test.h"

namespace {

using Step = TutorialManager::Step;

constexpr Vec2 kField{320, 700};
constexpr Vec2 kBankTab{25, 390};

Step CurrentStep() {
    return TutorialManager::Instance->nowStep;
}

/// Taps where the hand's fingertip is drawn.
void FollowTheHand(Player& player) {
    player.Wait(0.3);
    // Kept in a variable because the iterator found below points into it.
    const DrawList screen = Stage::Snapshot();
    const auto hand =
        std::ranges::find_if(screen, [](const DrawItem& item) { return item.picture.Path() == "UI/touch_hand"; });
    // Stops only this helper, before the end iterator could be used; the calling test runs on.
    ASSERT_NE(hand, screen.end());
    EXPECT_EQ(Time::Scale(), 0);
    player.Tap(hand->transform.Bounds(hand->box).Centre());
}

void EarnUntil(Player& player, std::string_view prompt) {
    for (int tap = 0; tap < 500 && !player.Sees(prompt); ++tap) {
        player.Tap(kField);
        player.Wait(0.2);
    }
    player.Expect(prompt);
}

class Tutorial : public GameTest {
protected:
    Player& LaunchPastFirstTap() {
        Player& player = Launch();
        player.Start();
        // Just over the five seconds before which a touch does not end the first step.
        player.Wait(5.1);
        player.Tap(kField);
        return player;
    }
};

TEST_F(Tutorial, FollowingTheHandLeadsThroughEveryStep) {
    Player& player = LaunchPastFirstTap();
    EXPECT_FALSE(AbilityManager::Instance->enabled);

    EarnUntil(player, "마법약을 구입해보세요!");
    for (int press = 0; press < 2; ++press) FollowTheHand(player);
    player.Until("1초마다 자금이");
    EXPECT_EQ(moneymanager::Menu1_Nodes[0].level, 1);

    EarnUntil(player, "마법봉을 업그레이드해보세요!");
    for (int press = 0; press < 3; ++press) FollowTheHand(player);
    player.Until("더 많은 돈을");
    EXPECT_EQ(moneymanager::Menu2_Nodes[0].level, 2);

    EarnUntil(player, "건물을 증축해보세요!");
    for (int press = 0; press < 2; ++press) FollowTheHand(player);
    player.Until("재력을 겨뤄보세요!");
    EXPECT_EQ(Builder::Floor, 1);

    // 4.8 seconds fall short of five and the further 0.4 pass them, so the closing text ends the
    // tutorial by itself.
    player.Wait(4.8);
    EXPECT_FALSE(moneymanager::PassTutorial);
    player.Wait(0.4);
    EXPECT_TRUE(moneymanager::PassTutorial);
    EXPECT_TRUE(AbilityManager::Instance->enabled);
    EXPECT_EQ(Logged("PassTutorial"), 1);
}

TEST_F(Tutorial, OnlyANewTouchAfterFiveSecondsEndsTheFirstStep) {
    Player& player = Launch();
    player.Start();
    for (const char* button : {"마법약", "설정", "룰렛", "스킨"}) player.Press(button);
    EXPECT_FALSE(ingameUI::Instance->isOnMenu());

    // The finger stays down past the five seconds. Neither holding nor lifting it counts, only the
    // fresh tap that follows.
    player.Down(0, kField);
    player.Wait(6);
    player.Up(0);
    player.Frame();
    EXPECT_EQ(CurrentStep(), Step::Click);
    player.Tap(kField);
    EXPECT_EQ(CurrentStep(), Step::Buy1);
}

TEST_F(Tutorial, SkippingWhilePausedLetsTheGameRun) {
    Player& player = LaunchPastFirstTap();
    EarnUntil(player, "마법약을 구입해보세요!");
    ASSERT_EQ(Time::Scale(), 0);
    player.Press("튜토리얼 끝내기");
    player.Frame();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(moneymanager::PassTutorial);
}

TEST_F(Tutorial, TheHandWaitsForAFeverAndLeadsARichPlayerToTheFirstPotion) {
    Player& player = LaunchPastFirstTap();
    // A full gauge starts the fever on the next addition. The money for a potion is there already,
    // so the prompt has nothing but the fever to wait for.
    ingameUI::Instance->fevergauge = 100;
    ingameUI::Instance->AddFeverGauge();
    moneymanager::AddMoney("1000");
    player.Frame();
    player.Press("아니요");
    player.Until("마법약을 구입해보세요!");
    for (int press = 0; press < 2; ++press) FollowTheHand(player);
    EXPECT_EQ(moneymanager::Menu1_Nodes[0].level, 1);
}

TEST_F(Tutorial, EachTipStopsTheGameOnceForThreeToFiveSeconds) {
    Player& player = LaunchPlaying();
    player.Tap(kBankTab);
    player.Until("은행에 적금하면");
    EXPECT_EQ(Time::Scale(), 0);
    // The tap after 2.8 seconds comes too early and is ignored; the one after 3.1 closes the tip
    // and lets time run again.
    player.Wait(2.8);
    player.Tap({500, 900});
    player.Wait(0.3);
    EXPECT_EQ(CurrentStep(), Step::Bank);
    player.Tap({500, 900});
    EXPECT_TRUE(moneymanager::PassTutorial_Bank);
    EXPECT_EQ(Time::Scale(), 1);
    player.Back();

    ingameUI::Instance->fevergauge = 100;
    ingameUI::Instance->AddFeverGauge();
    player.Until("300배의 돈이");
    // The first text must end above the second, so that the two do not overlap.
    EXPECT_LT(player.Texts("300배의 돈이").at(0).box.Bottom(), player.Texts("광고를 볼때마다").at(0).box.y);
    player.Wait(4.8);
    EXPECT_EQ(CurrentStep(), Step::Fever);
    player.Wait(0.4);
    EXPECT_TRUE(moneymanager::isTutorialEnd());
    EXPECT_FALSE(TutorialManager::Instance->enabled);
}

}  // namespace
