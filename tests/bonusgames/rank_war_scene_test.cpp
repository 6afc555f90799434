/*
 * Runs each test twice, in the ordinary scene and in the war, to show which bonus games change
 * there. Either holds the value expected in the war first and the ordinary one second, and InWar
 * serves where a plain yes or no is enough. The fixture offers the steps the tests share: opening
 * a roulette tab, making a spin with a known draw, and asking for a daily reward a day later.
 */
#include "bonusgames/bank/bank.h"
#include "bonusgames/roulette/reward_fixture.h"
#include "social/rank_war_info_manager.h"
#include "support/war_scene.h"

namespace {

using War = RankWarInfoManager;
using Page = ingameUI::MenuState;

class BonusGamesInEitherScene : public InEitherScene {
protected:
    void SetUp() override {
        InEitherScene::SetUp();
        // Achievement announcements stop time and would get in the way of the spins.
        AbilityManager::Instance->enabled = false;
        moneymanager::Jam = "1000";
    }

    void OpenRoulette(std::string_view tab) {
        player->Press("룰렛");
        player->Press(tab);
    }

    void Spin(double percent) {
        // The draw must be fixed before the button is pressed. The previous result is cleared too,
        // as its popup would cover the button.
        PinDraws(percent);
        Ui().message->ClearUI();
        player->Press("돌리기");
        player->WaitUntil([] { return !Ui().isrullet_on; }, "the spin's end");
        player->Frame();
    }

    /// Presses a button of that page on the next day, and returns the popup that answers.
    std::string AskNextDay(Page page, std::string_view button) {
        player->SetClock(options.clock.AddDays(1));
        Ui().mState = page;
        player->Frame();
        player->Press(button);
        player->Frame();
        return Ui().Popup_Message;
    }
};

constexpr std::string_view kNotDuringTheWar = "쩐의전쟁 진행중에는 사용할 수 없습니다.";

TEST_P(BonusGamesInEitherScene, TheBankPaysEveryFiveMinutesInTheWar) {
    AbilityManager::AddInterestTime = 1;
    player->Tap({25, 390});
    player->Wait(0.3);
    player->Expect(Either("5.0분당 1.00%", "30.0분당 1.00%"));
    const DateTime deposit = At("2026-03-02 10:00:00");
    EXPECT_EQ(moneymanager::GetInterestTime(deposit), deposit.AddMinutes(Either(5, 30)));
}

TEST_P(BonusGamesInEitherScene, MultiplyingPrizesStackUpInTheWar) {
    OpenRoulette("일반");
    // The two money prizes multiply to 2 * 5 = 10. Outside the war both stacks keep the neutral
    // factor 1.
    for (const double percent : {20, 70, 80}) Spin(percent);  // money 2×, money 5×, income 6×
    EXPECT_EQ(std::pair(War::BonusStack_Money, War::BonusStack_MPS),
              Either(std::pair(Money("10"), Money("6")), std::pair(Money("1"), Money("1"))));
}

TEST_P(BonusGamesInEitherScene, WandPrizesStackUpInTheWarByTheChosenRow) {
    charactercontrol::Instance->BuySubRod(1);
    OpenRoulette("VIP");
    Spin(4);
    const int levels = Ui().Rullet_RodLevelup_val;
    ASSERT_GT(levels, 0);
    player->Back();
    // Rows are 146 high and start at 238, so this is the middle of the third row, at 603. The main
    // wand has the first row, which makes this the sub wand with index 1.
    player->Tap({500, 238 + 2 * 146 + 73});
    player->Until("마법봉 레벨 업!");
    EXPECT_EQ(charactercontrol::GetSubRodLevel(1), levels);
    EXPECT_EQ(std::pair(War::BonusStack_Rod_Sub2, War::BonusStack_Rod_Main), std::pair(Either(levels, 0), 0));
}

TEST_P(BonusGamesInEitherScene, TheDailyGiftAndMissionAreRefusedInTheWar) {
    const int gift_day = moneymanager::DailyGiftLevel;
    EXPECT_EQ(AskNextDay(Page::DailyGift, "출석보상 받기") == kNotDuringTheWar, InWar());
    EXPECT_EQ(moneymanager::DailyGiftLevel, Either(gift_day, gift_day + 1));

    // Without this, the refusal of the gift could pass for an answer to the mission.
    Ui().SetPopup("");
    EXPECT_EQ(AskNextDay(Page::DailyMission, "미션날짜 갱신") == kNotDuringTheWar, InWar());
    EXPECT_EQ(Logged(kNotDuringTheWar) > 0, InWar());
}

TEST_P(BonusGamesInEitherScene, TheAttendanceSpinIsNotAskedForInTheWar) {
    OpenRoulette("출석");
    Ui().isTodayRullet_Enable = false;
    player->Press("돌리기");
    player->Frame();
    EXPECT_EQ(Ui().Popup_Message == "쩐의전쟁 참여중에는 사용할 수 없습니다.", InWar());
    // In the war the spin is refused before any request goes out.
    EXPECT_EQ(Ui().isTodayRullet_Requesting, !InWar());
}

INSTANTIATE_TEST_SUITE_P(, BonusGamesInEitherScene, kEitherScene, SceneTestName);

}  // namespace
