/*
 * Plays the four wheels through the real pages and checks fees, payments, messages and limits.
 * Most tests open a tab, pin the draw, press the spin button and wait until isrullet_on falls.
 * SpinAndSeeWhatIsPaid turns the change in the shared static state into the wording of a wheel
 * label, so that one expected string serves for both the payment and the slot under the pointer.
 * Later tests cover the attendance clock, and the spins earned by a video, whose request goes
 * through the local game server.
 */
#include <fmt/core.h>

#include "bonusgames/roulette/reward_fixture.h"
#include "bonusgames/roulette/roulette_board.h"
#include "engine/json_value.h"
#include "mainscreen/hud.h"
#include "mainscreen/page_frame.h"
#include "shell/analytics_manager.h"
#include "shell/ticker_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

// Each test starts on the play field with 1000 gems, from which the fees checked below are
// counted.
class Spins : public RewardTest {
protected:
    void SetUp() override {
        Begin();
        moneymanager::Jam = "1000";
    }

    /// Spins with known amounts, and describes what was paid in the words of the wheels.
    std::string SpinAndSeeWhatIsPaid(double percent) {
        // A large round sum keeps the division below exact enough: income earned during the spin
        // is far below one more multiple and is dropped.
        moneymanager::total_money = Money("1000000000");
        moneymanager::money_per_sec = Money("10");
        PlayInfoManager::Minigame_Pass = "0";
        PinDraws(percent);
        Ui().message->ClearUI();
        player->Press("돌리기");
        // Gems are read after the press because the fee is taken at once. The difference at the
        // end is then the prize alone.
        const int gems = std::stoi(moneymanager::Jam);
        AwaitPrize();

        // A wand prize waits in this field until somebody is chosen for it, and -1 means none.
        // Taking the value and resetting it keeps the prize from reaching into the next spin.
        const int wand_levels = std::exchange(Ui().Rullet_RodLevelup_val, -1);
        // The VIP wheel can pay 100 times the sum, 100000000000, which needs more than 32 bits.
        const auto wallet_times = std::stoll(moneymanager::total_money.number()) / 1000000000;
        // Income is divided as a floating-point number because one prize is 2.5 times; 6.0 is
        // printed as 6, as on the label.
        const double income_times = std::stod(moneymanager::money_per_sec.number()) / 10;
        std::string paid;
        // Whatever changed is appended, so a spin that pays two things, or nothing, matches no
        // label.
        if (wand_levels != -1) paid += fmt::format("마법봉\n+{}", wand_levels);
        if (wallet_times != 1) paid += fmt::format("보유금\n{}배", wallet_times);
        if (income_times != 1) paid += fmt::format("초당 증가금\n{}배", income_times);
        if (std::stoi(moneymanager::Jam) != gems) paid += fmt::format("잼\n{}개", std::stoi(moneymanager::Jam) - gems);
        if (PlayInfoManager::Minigame_Pass != "0") paid += "이용권\n" + PlayInfoManager::Minigame_Pass + "개";
        // Character prizes only raise a flag here, since the player has yet to choose who gets
        // them. The flags are cleared for the same reason as the wand levels.
        if (std::exchange(Ui().isPointRullet_CharLevelup, false)) paid += "캐릭터\n레벨업";
        if (std::exchange(Ui().isVIPRullet_CharAddClone, false)) paid += "캐릭터\n복제";
        Ui().message->ClearUI();
        player->Frame();
        return paid;
    }

    void ExpectPrizes(const std::map<double, std::string>& by_draw) {
        for (const auto& [percent, prize] : by_draw) {
            // Without this the attendance wheel would refuse the second of the eight spins, which
            // follow each other within three hours.
            Ui().isTodayRullet_Enable = true;
            EXPECT_EQ(SpinAndSeeWhatIsPaid(percent), prize) << percent;
            EXPECT_EQ(LabelUnderPointer(), prize) << percent;
        }
    }
};

TEST_F(Spins, TheNormalWheelPaysWhatIsUnderThePointer) {
    OpenTab("일반");
    ExpectPrizes({{4, "마법봉\n+1"},
                  {12, "마법봉\n+1"},
                  {20, "보유금\n2배"},
                  {50, "초당 증가금\n2.5배"},
                  {70, "보유금\n5배"},
                  {80, "초당 증가금\n6배"},
                  {90, "보유금\n10배"},
                  {100, "초당 증가금\n11배"}});
    // Eight spins at 10 gems each: 1000 - 80 = 920. None of these prizes pays gems.
    EXPECT_EQ(moneymanager::Jam, "920");
    EXPECT_EQ(PlayInfoManager::RulletCount, 8u);
    EXPECT_EQ(PlayInfoManager::RulletBestCount, 2u);
    player->Expect("마지막 당첨 내용 : 초당 증가금 11배 당첨!");
}

TEST_F(Spins, TheVipWheelPaysWhatIsUnderThePointer) {
    OpenTab("VIP");
    player->Expect("VIP 룰렛 일반 공개 이벤트중!");
    ExpectPrizes({{4, "마법봉\n+3"},
                  {12, "마법봉\n+3"},
                  {30, "보유금\n20배"},
                  {50, "초당 증가금\n25배"},
                  {70, "보유금\n50배"},
                  {80, "초당 증가금\n60배"},
                  {90, "보유금\n100배"},
                  {99, "초당 증가금\n110배"}});
    // Eight spins at 40 gems each: 1000 - 320 = 680.
    EXPECT_EQ(moneymanager::Jam, "680");
}

TEST_F(Spins, ThePointWheelPaysWhatIsUnderThePointer) {
    OwnCharacter(0);
    // Enough for exactly eight spins at 10 points, which leaves 0 points and 99 - 8 = 91 spins for
    // the day.
    PlayInfoManager::RulletPoint = "80";
    OpenTab("포인트");
    ExpectPrizes({{4, "이용권\n5개"},
                  {12, "이용권\n5개"},
                  {20, "잼\n5개"},
                  {30, "잼\n5개"},
                  {50, "마법봉\n+1"},
                  {70, "마법봉\n+1"},
                  {80, "캐릭터\n레벨업"},
                  {95, "캐릭터\n레벨업"}});
    player->Expect("남은 포인트 : 0/100 | 오늘 남은 횟수 : 91");
    EXPECT_EQ(RankWarInfoManager::Today_UseRP, 80);
    // Spins paid with points are left out of this count, unlike those of the normal wheel.
    EXPECT_EQ(PlayInfoManager::RulletCount, 0u);

    player->Press("돌리기");
    player->Expect("룰렛포인트가 부족합니다.");
    player->Press("예");
    // Now the points suffice but the day's spins are used up. The refusal must come before the
    // points are taken.
    PlayInfoManager::RulletPoint = "10";
    PlayInfoManager::RulletPoint_TodayLeftCount = "0";
    player->Press("돌리기");
    player->Expect("하루에 99번");
    EXPECT_EQ(PlayInfoManager::RulletPoint, "10");
}

TEST_F(Spins, TheAttendanceWheelPaysWhatIsUnderThePointer) {
    OwnCharacter(0);
    OpenTab("출석");
    ExpectPrizes({{4, "캐릭터\n복제"},
                  {12, "캐릭터\n복제"},
                  {25, "이용권\n5개"},
                  {30, "이용권\n5개"},
                  {40, "잼\n10개"},
                  {60, "잼\n10개"},
                  {70, "캐릭터\n레벨업"},
                  {95, "캐릭터\n레벨업"}});
    EXPECT_EQ(PlayInfoManager::PlayDay, 8u);
}

TEST_F(Spins, NothingInterruptsASpinAndItsMessageShowsTheSum) {
    moneymanager::total_money = Money("30000");
    OpenTab("일반");
    PinDraws(70);
    // The first press starts the spin; the second, the other tab, the video button and Back must
    // all be ignored while it runs. Gems of 990 afterwards prove that a single fee was charged.
    for (const char* button : {"돌리기", "돌리기", "포인트", "광고 룰렛"}) player->Press(button);
    player->Back();
    AwaitPrize();
    EXPECT_EQ(Ui().mState, Page::Rullet);
    EXPECT_EQ(moneymanager::Jam, "990");
    player->Until("보유금 5배 당첨!\n\n3만원 * 5배\n = 15만원");
}

TEST_F(Spins, TooFewGemsLeadToTheGemShop) {
    // One gem short of the VIP wheel's fee of 40. The refusal leaves the gems alone and opens the
    // shop page.
    moneymanager::Jam = "39";
    OpenTab("VIP");
    player->Press("돌리기");
    player->Until("잼이 부족합니다.");
    player->Absent("돌리기");
    EXPECT_EQ(Ui().mState, Page::Menu3);
    EXPECT_EQ(moneymanager::Jam, "39");
}

TEST_F(Spins, AVipIsWarnedOfADepositOfAHundred) {
    Ui().SetVip(1);
    moneymanager::bank_money = Money("99");
    OpenTab("일반");
    // With 99 in the bank the spin starts without a question; AwaitPrize would fail if a dialog
    // held it up.
    Spin(20);
    moneymanager::bank_money = Money("100");
    Ui().message->ClearUI();
    player->Press("돌리기");
    player->Expect("현재 은행에 입금된 금액이 있습니다.");
    // Still 990, the fee of the first spin only: the second is charged once the warning is
    // answered with yes.
    EXPECT_EQ(moneymanager::Jam, "990");
    player->Press("예");
    AwaitPrize();
    EXPECT_EQ(moneymanager::Jam, "980");
}

TEST_F(Spins, EachTabShowsItsOwnButtonsAndCloses) {
    for (const std::string tab : {"일반", "출석", "포인트", "VIP"}) {
        OpenTab(tab);
        EXPECT_EQ(player->Texts("돌리기").size(), 1u) << tab;
        EXPECT_EQ(player->Sees("광고 룰렛"), tab == "일반" || tab == "VIP") << tab;
        EXPECT_FALSE(Ui().hud->SkinButton.active) << tab;
        // Closing returns to no page at all, which is what makes OpenTab press the roulette button
        // again for the next tab.
        player->Tap(kPageCloseButton.Centre());
        EXPECT_EQ(Ui().mState, Page::None) << tab;
        EXPECT_FALSE(Ui().Rullet_Base->active) << tab;
        EXPECT_TRUE(Ui().hud->SkinButton.active && Ui().hud->DailyGiftButton.active) << tab;
    }
}

TEST_F(Spins, TheVipButtonLeadsToTheVipRoom) {
    OpenTab("VIP");
    player->Tap(Ui().Rullet_Base->VIPButton.ScreenBounds().Centre());
    EXPECT_EQ(Ui().mState, Page::VIP);
    EXPECT_FALSE(Ui().Rullet_Base->active);
}

TEST_F(Spins, TheWandChooserRaisesWhoeverIsPicked) {
    OwnCharacter(1);
    OpenTab("VIP");
    Spin(4);
    player->Back();
    // Rows of the chooser begin at y 238 and are 146 high, so this is the middle of the third row,
    // where character 1 stands. The Back before it must not throw the prize away.
    player->Tap({500, 238 + 2 * 146 + 73});
    player->Until("마법봉 레벨 업!");
    EXPECT_EQ(charactercontrol::GetSubRodLevel(1), 3);

    Spin(4);
    // The first row is the main character. Three levels complete the first wand, which moves
    // GetMaxItem2 on to 1.
    player->Tap({500, 238 + 73});
    EXPECT_EQ(moneymanager::GetMaxItem2(), 1);
    EXPECT_FALSE(Ui().IsRulletBusy());
}

TEST_F(Spins, AWandPrizeFallsThroughLevelAndCloneToFloors) {
    OwnCharacter(charactercontrol::kTreasureSlot);
    OwnCharacter(charactercontrol::kCatSlot);
    // With all wands complete, a wand prize must look for a substitute. The next lines leave room
    // for one character level and one clone, so each spin uses up the last place of its kind and
    // the following one falls a step further.
    CompleteWands();
    charactercontrol::SubCharLevels[8] = charactercontrol::kMaxCharLevel - 1;
    charactercontrol::SubCloneLevels[8] = charactercontrol::kMaxClones;
    charactercontrol::MainCloneLevel = charactercontrol::kMaxClones - 1;
    OpenTab("일반");

    Spin(4);
    player->Expect("마법봉 레벨업이 더이상 불가능해 캐릭터 레벨업이 대신 주어집니다.");
    player->Press("예");
    // The row to be pressed lies further down the list, so it is scrolled first.
    player->Drag({200, 900}, {200, 600});
    player->Press("레벨업");
    EXPECT_EQ(charactercontrol::GetSubCharLevel(8), 200);

    Spin(4);
    player->Expect("보상 지급이 불가능해 캐릭터 복제가 대신 주어집니다.");
    player->Press("예");
    player->Press("복제");
    EXPECT_EQ(charactercontrol::GetMainCloneCount(), 100);

    Spin(4);
    player->Expect("보상 지급이 불가능해 건물 10층 증축이 대신 주어집니다.");
    player->Press("예");
    OpenTab("VIP");
    Spin(4);
    player->Until("건물 30층 증축!");
    player->Press("예");
    OpenTab("출석");
    // This draw pays a clone, not a wand, and with nobody left to clone it turns into floors
    // directly.
    Spin(4);
    player->Expect("복제 가능한 캐릭터가 없습니다.\n\n건물 10층 증축이 대신 주어집니다.");
    // The prizes add 10 + 30 + 10 = 50 floors, and Floor counts them in tens.
    EXPECT_EQ(Builder::Floor, 5);
}

// Adds a way to ask for a spin at a chosen time. Being allowed does not turn the wheel yet: a
// further press, as in Spin, is needed for that.
class Attendance : public Spins {
protected:
    /// Asks at that time, and returns whether a spin is then allowed.
    bool AskAt(DateTime time) {
        player->SetClock(time);
        Ui().message->ClearUI();
        player->Press("돌리기");
        // The answer must be read before the button below closes its dialog.
        const bool allowed = player->Sees("지금 출석룰렛을 돌릴 수 있습니다!");
        player->Press("확인");
        return allowed;
    }
    bool AskAt(std::string_view time) { return AskAt(At(time)); }
};

TEST_F(Attendance, ComesEveryThreeHoursAndNotifiesOnlyByDay) {
    OpenTab("출석");
    Spin(40);
    player->Expect("마지막 받은 시간 : 10:00 26/03/02");
    EXPECT_EQ(NotificationTime(AnalyticsManager::PushID_RulletToday), "03-02 13:00");
    // The recorded time is used, not 10:00, because seconds pass while the wheel turns and the
    // next two checks stand on either side of the exact limit.
    const DateTime last_check = moneymanager::LastPlay;
    EXPECT_FALSE(AskAt(last_check.AddSeconds(3 * 3600 - 1)));
    EXPECT_TRUE(AskAt(last_check.AddHours(3)));
    Spin(40);
    EXPECT_EQ(NotificationTime(AnalyticsManager::PushID_RulletToday), "03-02 16:00");

    // Three hours from here would be 02:30 at night. No notification is set for that, and the one
    // for 16:00 is no longer there either.
    EXPECT_TRUE(AskAt("2026-03-02 23:30:00"));
    Spin(40);
    EXPECT_EQ(NotificationTime(AnalyticsManager::PushID_RulletToday), "");
}

TEST_F(Attendance, ComesEveryClockHourForAVip) {
    Ui().SetVip(1);
    OpenTab("출석");
    Spin(40);
    // For a VIP the clock hour counts: 59 minutes after a spin at 10:00 is too early, a minute
    // later is not.
    EXPECT_FALSE(AskAt("2026-03-02 10:59:00"));
    player->Expect("VIP 회원의 출석룰렛은");
    EXPECT_TRUE(AskAt("2026-03-02 11:00:00"));
}

TEST_F(Attendance, AsksForARatingOnceTheBoardIsClosed) {
    moneymanager::PassTutorial_Fever = true;
    OpenTab("출석");
    Spin(40);
    player->Wait(5);
    EXPECT_EQ(Ui().mState, Page::RulletToday);
    player->Tap({600, 197});
    player->Until("게임을 평가해주세요!");
    EXPECT_FALSE(Ui().isRulletTodayResultProcess);
}

using VideoSpins = Spins;

TEST_F(VideoSpins, OneVideoGivesFiveSpinsOnceInAClockHour) {
    PinDraws(20);
    OpenTab("일반");
    player->Press("광고 룰렛");
    player->Until("광고를 보시겠습니까?");
    player->Press("예");
    player->Until("이제 룰렛을 5번 사용할 수 있습니다!");
    // The yes button starts a spin each time, first from the message after the video and then from
    // the one that tells how many are left. After the fifth spin the button leads to the hourly
    // limit instead.
    for (int left = 4; left >= 0; --left) {
        player->Press("예");
        AwaitPrize();
        player->Wait(4);
        player->Press("광고 룰렛");
        if (left > 0) player->Expect(fmt::format("앞으로 {}번 사용할 수 있습니다.", left));
    }
    player->Until("광고룰렛은 매시간 정각이 지나면 사용할 수 있습니다.\n마지막 룰렛 사용 시간 : 10:00 26/03/02");
    EXPECT_EQ(PlayInfoManager::RulletCount, 5u);
    // Spins from a video cost nothing, and draw 20 pays money, so the gems stay at 1000.
    EXPECT_EQ(moneymanager::Jam, "1000");
    player->Press("예");

    // The VIP wheel keeps its own hour.
    OpenTab("VIP");
    player->Press("광고 룰렛");
    player->Until("광고를 보시겠습니까?");
    player->Press("아니요");

    player->SetClock(At("2026-03-02 11:00:00"));
    OpenTab("일반");
    player->Press("광고 룰렛");
    player->Until("광고를 보시겠습니까?");
}

TEST_F(VideoSpins, ASpinIsKeptWhenTheBoardHasBeenLeft) {
    OpenTab("일반");
    Ui().StartRoutine(Ui().RequestRulletAD(false));
    // The page is closed while the request is still running. The video can still be watched, but
    // yes must not start a spin without a board, so all five stay in stock.
    Ui().SetMenuOff();
    player->Until("광고를 보시겠습니까?");
    player->Press("예");
    player->Until("이제 룰렛을 5번 사용할 수 있습니다!");
    player->Press("예");
    EXPECT_FALSE(Ui().isrullet_on);
    EXPECT_EQ(moneymanager::RulletAdCount, 5);
}

TEST_F(VideoSpins, AFailedRequestLeavesNothingWaiting) {
    OpenTab("일반");
    const auto expect_answer = [this](std::string_view text) {
        player->Press("광고 룰렛");
        player->Until(text);
        player->Press("예");
        // Whatever the failure, no request flag or popup may remain, or the next press of the
        // button would be blocked.
        EXPECT_FALSE(Ui().isTodayRullet_Requesting || Ui().isOnPopup() || Ui().isOnJamusePopup());
    };
    Server().Fail("protocolDateCheck", "timed out", 1);
    expect_answer("네트워크 상태를 확인해주세요.");
    // A reply with code 1 leads to the general text, while code 0 shows the server's own message.
    Server().replies["protocolDateCheck"] = R"({"resultCode": 1, "resultMessage": "soon"})";
    expect_answer("다시한번 시도해주세요.");
    Server().replies["protocolDateCheck"] = R"({"resultCode": 0, "resultMessage": "점검중"})";
    expect_answer("점검중");
}

TEST_F(VideoSpins, OnlyAReplyWithACodeRefillsTheTicker) {
    OpenTab("일반");
    TickerManager::SetMessages(JsonValue::Parse(R"([{"tickerString":"지난 소식"}])"));
    // Both replies carry a new ticker list and neither allows a video. Without a result code the
    // old line must stay; with code 0 the list is taken over although the request is refused.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"resultMessage":"점검중","tickerList":[{"tickerString":"새 소식"}]})", "다시한번 시도해주세요.",
         "지난 소식"},
        {R"({"resultCode":0,"resultMessage":"점검중","tickerList":[{"tickerString":"새 소식"}]})", "점검중", "새 소식"},
    };
    for (const auto& [reply, shown, ticker_line] : cases) {
        Server().replies["protocolDateCheck"] = reply;
        player->Press("광고 룰렛");
        player->Until(shown);
        player->Press("예");
        EXPECT_EQ(NextTickerLine(), ticker_line) << reply;
    }
}

}  // namespace
