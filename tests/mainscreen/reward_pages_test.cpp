/*
 * Covers the pages that hand out rewards: free gems, the VIP room, the attendance calendar, the
 * daily mission, the rating, the gift box and the offer list. Most tests fill the fields a page
 * reads and then check the text it draws. `Show` opens a page by its state alone, without the
 * button that normally leads there. `OfferListPage` adds a local server that answers the click on
 * an offer.
 */
#include "bonusgames/offerwall/brightmoor_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "support/loopback_server.h"
#include "support/page_fixture.h"

namespace {

using MenuState = ingameUI::MenuState;

class RewardPages : public PageFixture {
protected:
    void Show(MenuState page) {
        Ui().mState = page;
        player->Frame();
    }

    // Counts the cards drawn in plain white. Days not yet received use the same picture in another
    // tint, so the path alone would count them too.
    static long LitDays(std::string_view card) {
        return std::ranges::count_if(Stage::Snapshot(), [&](const DrawItem& item) {
            return item.picture.Path() == card && item.tint == kWhite;
        });
    }
};

TEST_F(RewardPages, TheFreeGemPageOpensTheOfferwallAndTheCouponDialog) {
    player->Press("무료잼");
    player->Expect(options.settings.links.coupon_support_address);
    player->Press("무료 잼 충전하기!");
    player->Until("참여할 수 있는 광고");
    player->Press("닫기");
    player->Press("이벤트 쿠폰 사용하기");
    player->Until("사용할 수 있는 쿠폰");
}

TEST_F(RewardPages, TheVipRoomWaitsForTheLevelAndKeepsItsShopForVips) {
    // As long as this message is not empty, the room shows it in place of the level and the shop.
    Ui().VIP_Response_Message = "확인 중";
    Show(MenuState::VIP);
    player->Expect("확인 중");
    player->Absent("VIP 상점으로");

    Ui().VIP_Response_Message.clear();
    player->Frame();
    player->Expect("당신은 VIP 유저가 아닙니다.");
    Buy("VIP 상점으로");
    player->Press("룰렛 돌리기");
    EXPECT_EQ(Ui().mState, MenuState::RulletVIP);

    Ui().SetMenuOff();
    Ui().SetVip(3);
    // The shop names its goods by the current income, so 100 a second appears as a rise of 100.
    moneymanager::money_per_sec = Money("100");
    Show(MenuState::VIP);
    player->Expect("VIP LEVEL : 3");
    player->Press("VIP 상점으로");
    player->Expect("초당 증가금이 100원 증가!");
}

TEST_F(RewardPages, TheCalendarLightsTheDaysReceivedAndPaysTheNextOnANewDate) {
    moneymanager::DailyGiftLevel = 3;
    player->Press("출석");
    player->Press("매일보상");
    EXPECT_EQ(LitDays("UI/day"), 3);
    EXPECT_EQ(LitDays("UI/day_vip"), 0);
    // Today's reward already counts as received, so the first claim is refused. Only the clock
    // moved on by a day makes the fourth one due.
    player->Press("출석보상 받기");
    player->Until("오늘 보상을 이미 받으셨습니다.");
    player->Press("예");

    Ui().SetVip(1);
    player->SetClock(Clock::Now().AddDays(1));
    player->Press("출석보상 받기");
    player->Until("나의 출석일 수 : 4일");
    // The VIP cards follow the same count of days, but light up only for a VIP: none above, four
    // here.
    EXPECT_EQ(LitDays("UI/day_vip"), 4);
}

TEST_F(RewardPages, TheMissionPageTellsHowTheMissionStands) {
    // Level -1 means there is no mission, and every value is shown as X. A mission needs five
    // fevers: after 3 there are 5 - 3 = 2 to go, and 5 complete it.
    const std::tuple<int, int, std::string_view> standings[] = {
        {-1, 0, "수 : X\n오늘의 미션 보상 : X\n오늘의 미션 보상까지 : X"},
        {2, 3, "수 : 2\n오늘의 미션 보상 : 100잼\n오늘의 미션 보상까지 : 피버 2번"},
        {1, 5, "오늘의 미션 보상까지 : 미션완료"},
    };
    for (const auto& [level, fevers, text] : standings) {
        moneymanager::DailyMissionLevel = level;
        moneymanager::DailyMissionCompleteCount = fevers;
        Show(MenuState::DailyMission);
        player->Expect(text);
    }
    player->Press("미션날짜 갱신");
    player->Until("이벤트가 종료되었습니다!");
}

TEST_F(RewardPages, FourStarsLeadToTheStoreAndThreeToThanks) {
    const auto rate = [&](float stars) {
        // The stars are 86 apart: four stars tap x = 62 + 344 = 406, and three tap 320.
        player->Tap({62 + 86 * stars, 548});
        player->Press("확인");
        EXPECT_EQ(Ui().mState, MenuState::None);
        EXPECT_TRUE(moneymanager::PassTutorial_Rate);
    };
    Show(MenuState::Rate);
    player->Absent("확인");
    rate(4);
    EXPECT_FALSE(Ui().isOnPopup());

    Show(MenuState::Rate);
    rate(3);
    player->Expect("평가해주셔서 감사합니다!");
    // One address after two ratings: four stars opened the store, and three only brought the
    // thanks.
    EXPECT_THAT(player->recorder.opened_addresses,
                testing::ElementsAre("market://details?id=" + options.settings.device.package_id));
}

TEST_F(RewardPages, TheGiftBoxLabelsEveryKindAndShowsAReceiptsStatusUntilATap) {
    Show(MenuState::GiftBox);
    player->Press("선물함 조회");
    // One entry for each kind, then a malformed one: its amount starts with a letter and has a
    // part too large for 32 bits, and the page must still draw. Kind 2 shows only what precedes
    // the comma, and the date loses its ".0".
    Ui().GiftBox_List = {
        {.giftType = 1, .amount = "30", .message1 = "고마워요", .remaindate = "2026-04-01 00:00:00.0"},
        {.giftType = 2, .amount = "5,9"},
        {.giftType = 3, .amount = "20000"},
        {.giftType = 4, .amount = "2"},
        {.giftType = 5, .amount = "7"},
        {.giftType = 2, .amount = "x,99999999999"},
    };
    player->Frame();
    for (const char* text : {"잼 30개", "고마워요", "유효기간 : 2026-04-01 00:00:00 까지", "돈 5억원",
                             "초당증가금 2만원", "미니게임 이용권 2개"}) {
        player->Expect(text);
    }
    // The fifth entry lies below the first view.
    player->Drag({300, 900}, {300, 400});
    player->Expect("날개잼 7개");

    player->Press("선물받기");
    player->Expect("잠시 기다려주십시오");
    player->WaitUntil([&] { return !player->Sees("잠시 기다려주십시오"); });
    player->Expect(Ui().Option_Restore_Message);
    // The status stays until the player taps anywhere, which empties the message.
    player->Tap({300, 100});
    EXPECT_EQ(Ui().Option_Restore_Message, "");
}

class OfferListPage : public RewardPages {
protected:
    void SetUp() override {
        // Has to be set before Begin launches the game. The server is a member, so it is already
        // listening when SetUp runs.
        options.settings.offerwall.host = server_.Host();
        Begin();
    }

    LoopbackServer server_{[](const auto&) { return LoopbackServer::Reply{"1|https://games.example/second"}; }};
};

TEST_F(OfferListPage, AnOffersButtonNamesItsGemsAndClicksIt) {
    BrightmoorManager::Instance->AdList = {{.Name = "첫째", .AppKey = "first", .a_Reward = 99},
                                           {.Name = "둘째", .AppKey = "second", .Introduce = "소개", .a_Reward = 250}};
    Show(MenuState::OfferWall_Brightmoor);
    player->Expect("소개");
    // The label of 20 belongs to the second offer, whose reward is 250; the request checked below
    // names its key.
    player->Press("20잼");
    // The address opens only after the server has replied, so by then there is a request for
    // `back()` to return.
    player->WaitUntil([&] { return !player->recorder.opened_addresses.empty(); });
    EXPECT_THAT(server_.Requests().back().body, testing::HasSubstr("DestAppKey=second"));
}

}  // namespace
