/*
 * Checks rewards that depend on the clock or on a server: the daily gift, the daily mission, the
 * cat's errand and the gift box. The tests move the clock by hand, ask for the reward and compare
 * the message with what reaches the balances. The errand also fixes its random draws, while the
 * gift box gets replies written by the test. The balances are shared by the whole game, so the
 * fixtures set their starting values.
 */
#include <fmt/core.h>

#include "bonusgames/roulette/reward_fixture.h"
#include "shell/analytics_manager.h"

namespace {

class DailyRewards : public RewardTest {
protected:
    void SetUp() override { Begin(); }

    /// Presses a button of that page at that time, and returns the popup that answers.
    std::string Ask(Page page, std::string_view button, DateTime time) {
        player->SetClock(time);
        // Emptied first, so that an empty result means the press brought no message.
        Ui().SetPopup("");
        Ui().mState = page;
        player->Frame();
        player->Press(button);
        return Ui().Popup_Message;
    }
    std::string ClaimGift(DateTime time) { return Ask(Page::DailyGift, "출석보상 받기", time); }
    std::string RenewMission(std::string_view time) { return Ask(Page::DailyMission, "미션날짜 갱신", At(time)); }

    static void EndFevers(int count) {
        for (int i = 0; i < count; ++i) {
            Ui().mState = Page::Fever;
            Ui().SetFeverEnd();
        }
    }
};

using testing::HasSubstr;

TEST_F(DailyRewards, SevenGiftsOverSevenDates) {
    const DateTime first_day = At("2026-03-02 23:00:00");
    EXPECT_EQ(moneymanager::Jam, "10");
    EXPECT_THAT(ClaimGift(first_day), HasSubstr("오늘 보상을 이미 받으셨습니다."));
    // One hour after 23:00 is a new date, and that is enough: a gift is tied to the date and not
    // to 24 hours.
    EXPECT_EQ(ClaimGift(first_day.AddHours(1)),
              "매일매일 선물받자!\n2일차 보상으로 20잼을 받았습니다!\n내일의 보상도 꼭 받아가세요!\n\n"
              "VIP회원 보너스로 0잼 추가!!");
    // The dates lie days or weeks apart, yet each claim is the next in the row. The four together
    // raise 30 to 280.
    for (const int days_later : {3, 10, 31, 32}) ClaimGift(first_day.AddDays(days_later));
    EXPECT_EQ(moneymanager::Jam, "280");

    Ui().SetVip(1);
    EXPECT_THAT(ClaimGift(first_day.AddDays(40)), HasSubstr("모든 출석 보상을 받았습니다!"));
    player->Until("잼 1200개 획득!!");
    EXPECT_THAT(ClaimGift(first_day.AddDays(41)), HasSubstr("이미 모든 보상을 받으셨습니다!"));
    // The seventh gift adds 1200 to 280, and the claim after it adds nothing.
    EXPECT_EQ(moneymanager::Jam, "1480");
}

class DailyMission : public DailyRewards {
    void SetUp() override {
        options.clock = At("2019-11-19 23:00:00");
        Begin();
        moneymanager::Jam = "0";
    }
};

TEST_F(DailyMission, GrowsAcrossAMonthsEndAndFallsBackAfterALapse) {
    EXPECT_EQ(RenewMission("2019-11-19 23:59:00"), "아직 이벤트가 시작되지않았습니다!");
    // Fevers before the mission has started are not counted and not paid.
    EndFevers(5);
    EXPECT_EQ(moneymanager::Jam, "0");

    EXPECT_EQ(RenewMission("2019-11-30 22:00:00"),
              "매일매일 미션보상 1일차 미션 시작!\n피버를 5번 달성하고 50잼을 받아가세요!");
    EXPECT_EQ(moneymanager::DailyGiftLevel, -1);
    EndFevers(4);
    // Asking again on the same date changes nothing. The four fevers are kept, so the next one
    // completes the mission and a sixth pays no second time.
    EXPECT_EQ(RenewMission("2019-11-30 23:00:00"), "");
    EndFevers(2);
    EXPECT_EQ(moneymanager::Jam, "50");

    EXPECT_THAT(RenewMission("2019-12-01 23:30:00"), HasSubstr("2일차"));
    EndFevers(5);
    EXPECT_EQ(Ui().Popup_Message, "미션 달성!\n2일 연속 미션 달성 보상으로 100잼이 지급됩니다!");
    // From the 1st to the 3rd a date is missing, so the row begins again.
    EXPECT_THAT(RenewMission("2019-12-03 00:10:00"), HasSubstr("1일차")) << "a day was skipped";
    EndFevers(4);
    // The dates follow each other here, but only four of the five fevers were reached the day
    // before.
    EXPECT_THAT(RenewMission("2019-12-04 00:10:00"), HasSubstr("1일차")) << "a fever was missing";

    EXPECT_EQ(RenewMission("2019-12-14 00:00:00"), "이벤트가 종료되었습니다!");
    EndFevers(5);
    // The sum of the two completed missions, 50 + 100. The fevers after the end of the event add
    // nothing.
    EXPECT_EQ(moneymanager::Jam, "150");
}

class CatErrand : public RewardTest {
protected:
    static std::string Ask() {
        Ui().StartRoutine(Ui().RequestReceiveItem());
        return Ui().Popup_Message;
    }

    /// Collects with these draws: finds of 0 to 7, and last a haul of 0 to 2.
    static std::string Collect(std::vector<int> finds, int haul = 0) {
        Random::SetSource([finds, haul, next = std::size_t{0}]() mutable {
            // Aims at the middle of the wanted share: find 3 of eight gives 3.5 / 8 = 0.4375, haul
            // 2 of three gives 2.5 / 3, about 0.83. Once the finds are used up, each further draw
            // is the haul.
            return next < finds.size() ? (finds[next++] + 0.5) / 8 : (haul + 0.5) / 3;
        });
        // A return time in the past makes the errand due at once.
        charactercontrol::ItemReceive_Time = At("2026-03-01 10:00:00");
        return Ask();
    }
};

TEST_F(CatErrand, IsSentAskedEarlyAndCollectedAfterARestart) {
    EarlierRun([](Player& earlier) {
        ReachPlayField(earlier);
        AbilityManager::Instance->enabled = false;
        OwnCharacter(charactercontrol::kCatSlot);
        charactercontrol::SubCharLevels[charactercontrol::kCatSlot] = 1;
        earlier.SetClock(At("2026-03-02 02:10:00"));
        earlier.Frame();
        earlier.Press("고양이");
        earlier.Expect("그럼 갔다오겠다냥! 59.5분은 걸릴테니 느긋하게 기다려냥!");
        // Sent at 02:10, the cat is back at 03:09:30, but the notification reads 09:09, six hours
        // on.
        EXPECT_EQ(NotificationTime(AnalyticsManager::PushID_Cat), "03-02 09:09");
        earlier.Quit();
    });
    options.clock = At("2026-03-02 02:20:00");
    Begin();
    // From 02:30:10 to 03:09:30 there are 39 minutes and 20 seconds left, so the return time has
    // outlived the restart.
    player->SetClock(At("2026-03-02 02:30:10"));
    EXPECT_EQ(Ask(), "아직 39분 20초 더 기다려야한다냥!\n재촉하지말라냥!");

    player->SetClock(At("2026-03-02 03:09:31"));
    PinDraws(99);
    EXPECT_EQ(Ask(), "미니게임 이용권을 줏어왔다냥!\n\n0개 + 10개 = 10개");
    // Collecting does not send the cat off again; it takes another request.
    EXPECT_THAT(Ask(), HasSubstr("그럼 갔다오겠다냥!"));
}

TEST_F(CatErrand, BringsOneOfEightThingsButNoneThatNobodyCanTake) {
    Begin();
    OwnCharacter(charactercontrol::kCatSlot);
    moneymanager::total_money = Money("1000");
    moneymanager::money_per_sec = Money("100");
    EXPECT_EQ(Collect({0}, 0), "은행에서 돈을 적당히 훔쳐왔다냥!\n\n1000원 + 200원 = 1200원");
    EXPECT_EQ(Collect({1}, 1), "굴러다니는 마법약을 줏어왔다냥!\n\n100원 + 50원 = 150원");
    EXPECT_EQ(Collect({2}, 2), "땅문서를 몇장 훔쳐왔다냥!\n건물 50층 정도는 세울수있을거다냥!\n\n0층 + 50층 = 50층");
    EXPECT_THAT(Collect({5}, 1), HasSubstr("날개잼을 잡아왔다냥!"));
    EXPECT_EQ(PlayInfoManager::RulletPoint, "50");
    // Find 4 is a character level, which nobody here can take, so the draw is repeated and gives
    // find 6.
    EXPECT_THAT(Collect({4, 6}, 1), HasSubstr("10개 + 7개 = 17개"));
    EXPECT_EQ(moneymanager::Jam, "17");

    EXPECT_EQ(Collect({3}), "");
    // Sets the pending wand level back to -1, so that the check below would notice a new one.
    EXPECT_EQ(std::exchange(Ui().Rullet_RodLevelup_val, -1), 1);
    OwnCharacter(0);
    CompleteWands();
    // With the wands complete, find 3 is passed over as well. Find 4 can now be taken, because a
    // character that can rise is owned.
    EXPECT_EQ(Collect({3, 4}), "");
    EXPECT_EQ(Ui().Rullet_RodLevelup_val, -1);
    EXPECT_TRUE(Ui().isPointRullet_CharLevelup);
}

class GiftBox : public RewardTest {
protected:
    void SetUp() override {
        Begin();
        moneymanager::total_money = {};
    }

    std::string Receive(std::string reply) {
        // The reply must be in place before the routine starts. Its end shows only when the
        // waiting message is replaced.
        Server().replies["protocolGiftListU"] = std::move(reply);
        Ui().StartRoutine(Ui().RequestReceiptGift(12));
        EXPECT_EQ(Ui().Option_Restore_Message, "잠시 기다려주십시오");
        player->WaitUntil([] { return Ui().Option_Restore_Message != "잠시 기다려주십시오"; });
        return Ui().Option_Restore_Message;
    }

    void ReceiveGift(int kind, std::string_view amount) {
        // The amount is sent as text, while the list that follows gives its amount as a number.
        // Both forms have to be understood.
        EXPECT_EQ(Receive(fmt::format(R"({{"resultCode": 1, "resultMessage": "받음", "giftType": {}, "amount": "{}",
                                           "giftList": [{{"idx": 13, "giftType": "5", "amount": 3}}]}})",
                                      kind, amount)),
                  "받음");
    }
};

TEST_F(GiftBox, PaysEachKindAndTakesTheNewList) {
    ReceiveGift(1, "90");
    EXPECT_THAT(Server().last_request, HasSubstr(R"("idx":"12")"));
    ReceiveGift(2, "123,50");
    ReceiveGift(4, "4");
    ReceiveGift(5, "005");
    ReceiveGift(3, "5000");
    // The 90 received join the 10 gems already there.
    EXPECT_EQ(moneymanager::Jam, "100");
    EXPECT_EQ(moneymanager::GetMoney(), Money("123", 50));
    EXPECT_EQ(moneymanager::GetRootMPS(), Money("5000"));
    EXPECT_EQ(PlayInfoManager::Minigame_Pass, "4");
    // Leading zeros are dropped: "005" is stored as 5.
    EXPECT_EQ(PlayInfoManager::RulletPoint, "5");
    ASSERT_EQ(Ui().GiftBox_List.size(), 1u);
    EXPECT_EQ(Ui().GiftBox_List[0].idx, 13);
    EXPECT_EQ(Ui().GiftBox_List[0].amount, "3");
}

TEST_F(GiftBox, PaysNothingForABadGiftOrAFailure) {
    ReceiveGift(9, "5");
    // A negative amount, an empty one, one in two parts and one too large for a number. The server
    // reports success each time, so the message and the new list are still taken over.
    for (const char* amount : {"-5", "", "5,3", "99999999999999999999999"}) ReceiveGift(1, amount);
    ReceiveGift(2, "5,99999999999");
    // Four gem gifts and one money gift. The unknown kind 9 is passed over without this entry.
    EXPECT_EQ(Logged("gift amount"), 5);

    // The reply names a kind and an amount, but a result code of 0 means that neither is paid.
    EXPECT_EQ(Receive(R"({"resultCode": 0, "resultMessage": "만료", "giftType": 1, "amount": "5"})"), "만료");
    EXPECT_EQ(Receive("<html>"), "다시한번 시도해주세요.");
    Server().Fail("protocolGiftListU", "timed out");
    EXPECT_THAT(Receive(""), HasSubstr("네트워크 환경을 확인하고"));
    EXPECT_EQ(moneymanager::Jam, "10");
    EXPECT_TRUE(moneymanager::GetMoney().IsZero());
    // The list from the last successful receipt remains; a failure does not empty it.
    EXPECT_EQ(Ui().GiftBox_List.size(), 1u);
}

}  // namespace
