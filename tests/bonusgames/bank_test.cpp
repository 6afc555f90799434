/*
 * Plays deposits, withdrawals and stock investments through the bank's buttons and compares money,
 * gems and the scheduled notice. A deposit or investment is first confirmed by the server, and
 * several tests act before that reply or replace it. Time is passed by moving the clock, often
 * relative to the stored deposit time, so the interest can be worked out by hand. The balances are
 * static fields, which the helpers overwrite after the panel has opened.
 */
#include "bonusgames/bank/bank.h"

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "mainscreen/ingame_ui.h"
#include "shell/analytics_manager.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

constexpr Vec2 kClosedTab{25, 390};
constexpr Vec2 kOpenTab{365, 390};

/// Achievements are off, so that no bonus changes the figures.
void OpenBank(Player& player) {
    AbilityManager::Instance->enabled = false;
    // A factor of 1 keeps the interest period at the 30.0 minutes that the tests expect.
    AbilityManager::AddInterestTime = 1;
    player.Tap(kClosedTab);
    player.Wait(0.3);
    // Once the tip has been seen in a run, the flag is already set and this returns at once.
    player.WaitUntil([] { return moneymanager::PassTutorial_Bank; }, "the end of the bank's tip");
}

void OpenBankWith(Player& player, std::string_view wallet, std::string gems = "0") {
    OpenBank(player);
    // The balances are set after OpenBank has switched achievements off, so that they earn
    // nothing.
    moneymanager::total_money = Money(wallet);
    moneymanager::Jam = std::move(gems);
}

void Choose(Player& player, std::string_view kind) {
    player.Press("입금");
    player.Press(kind);
}

// The default button deposits the whole wallet; another label, such as the one for half, can be
// passed instead.
void Deposit(Player& player, std::string_view kind, std::string_view button = "입금") {
    Choose(player, kind);
    player.Press(button);
    player.Until("입금 완료!");
}

// Gives the time at which the bank's notice is due, or nothing when none is scheduled.
std::optional<DateTime> CapNotice(Player& player) {
    const auto& notifications = player.StandIns().live_ops.Notifications();
    const auto notice = notifications.find(AnalyticsManager::PushID_Bank);
    return notice == notifications.end() ? std::nullopt : std::optional(notice->second.due);
}

using BankTest = GameTest;

TEST_F(BankTest, InterestCompoundsWhileTheGameIsClosed) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        OpenBankWith(player, "10000");
        Deposit(player, "일반입금");
    });
    // 95 minutes hold three full periods, and the last five minutes earn nothing. 10000 at 1%
    // compounds to 10303, where simple interest would give 10300.
    options.clock = options.clock.AddMinutes(95);
    Player& player = LaunchPlaying();
    OpenBank(player);
    player.Expect("￦ 1만원");
    player.Expect("30.0분당 1.00%");
    player.Expect("26년 03월 02일 10:00");

    player.Press("출금");
    player.Expect("출금시 이자 수익 : 303원\n!!- 이자수익은 원금의 1배보다");
    // Opening the withdrawal question leaves the notice scheduled; it goes when the withdrawal is
    // confirmed.
    EXPECT_TRUE(CapNotice(player));
    player.Press("확인");
    EXPECT_EQ(moneymanager::GetMoney(), Money("10303"));
    EXPECT_FALSE(CapNotice(player));
    player.Expect("입금액 없음");
}

TEST_F(BankTest, TenYearsPayTheCapAndAClockSetBackPaysNothing) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000");
    Deposit(player, "일반입금", "절반 입금");
    // Half of 1000 is deposited, and interest may at most equal the principal, so the cap is 500 +
    // 500.
    EXPECT_EQ(moneymanager::bank_max_money, Money("1000"));
    player.Press("입금");
    player.Until("입금중에는 다시 입금할 수 없습니다.");

    // The elapsed time is negative here, and the payout is just the principal of 500. Cancelling
    // keeps the deposit, so the same one can then be tried ten years on.
    player.SetClock(moneymanager::bank_deposit_time.AddDays(-400.5));
    player.Press("출금");
    player.Expect("경과시간 : -400.11:59:59.9");
    player.Expect("출금시 획득 금액 : 500원");
    player.Press("취소");

    player.SetClock(At("2036-03-02 10:00:00"));
    player.Press("출금");
    player.Expect("출금시 이자 수익 : 500원(최대치!)");
    player.Press("확인");
    EXPECT_EQ(moneymanager::GetMoney(), Money("1500"));
}

TEST_F(BankTest, AVipDepositCostsGemsAndEarnsTheLevelBonus) {
    options.settings.game_server.local_vip_level = 3;
    Player& player = LaunchPlaying();
    ingameUI::Instance->SetVip(3);
    OpenBankWith(player, "1000", "9");
    // Nine gems are one short of the fee, so the first attempt is refused and the view stays open
    // for the second.
    player.Press("입금");
    player.Press("VIP입금");
    player.Expect("30.0분마다 2.00%\n( + VIP 3 레벨 보너스 0.30% )");
    player.Press("입금");
    player.Until("잼이 부족합니다.");

    moneymanager::Jam = "10";
    player.Press("입금");
    player.Until("30.0분당 2.00(+0.30)%");
    EXPECT_EQ(moneymanager::Jam, "0");
    EXPECT_EQ(moneymanager::bank_max_money, Money("6000"));

    // 31 minutes are one period: 2.00% plus the 0.30% bonus on 1000 is 23. The cap of 6000 is the
    // principal plus five times as much interest.
    player.SetClock(moneymanager::bank_deposit_time.AddMinutes(31));
    player.Press("출금");
    player.Expect("출금시 이자 수익 : 23원\n!!- 이자수익은 원금의 5배보다");
}

TEST_F(BankTest, AVideoPaysTheFeeWhenThereIsOne) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000");
    Choose(player, "VIP입금");
    // The wallet holds no gems, so the deposit in the second round can only have been paid for by
    // the video. The first round must leave the view usable for it.
    for (const bool available : {false, true}) {
        player.StandIns().video_ads.available = available;
        player.Press("광고 보기");
        player.Expect("광고 시청으로 잼 소모 없이 전액 입금합니다.");
        player.Press("예");
        player.Wait(5);
        EXPECT_EQ(moneymanager::bank_max_money, Money(available ? "6000" : "0"));
    }
}

TEST_F(BankTest, TheCapNoticeWaitsForTheMorning) {
    // 1,000 doubles in 73 periods, which is at 03:40.
    options.clock = At("2026-03-02 15:10:00");
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000");
    Deposit(player, "일반입금");
    // The notice comes six hours after the cap is reached: 03:40 becomes 09:40 on the same day.
    EXPECT_EQ(CapNotice(player).value().Format("MM-dd HH:mm"), "03-04 09:40");
}

TEST_F(BankTest, ADepositThatEarnsNothingGetsNoNoticeAndComesBackAtOnce) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "99");
    Choose(player, "일반입금");
    player.Until("입금은 최소 100원 이상 가능합니다.");

    // The minimum of 100 is compared with the wallet, so half of 150 is accepted. One percent of
    // 75 is less than 1, so the deposit never grows and there is no cap to announce.
    moneymanager::total_money = Money("150");
    player.Press("일반입금");
    player.Press("절반 입금");
    player.Until("￦ 75원");
    EXPECT_FALSE(CapNotice(player));
    // With no interest to give up, the money returns without a question.
    player.Press("출금");
    player.Expect("￦ 0원");
    EXPECT_EQ(moneymanager::GetMoney(), Money("150"));
}

TEST_F(BankTest, NothingIsTakenWhileTheServerIsDown) {
    options.settings.game_server.host = LoopbackServer::DeadHost();
    Player& player = LaunchPlaying();
    // The gems would cover the fee, so the failed connection is the only thing that stops the
    // deposit.
    OpenBankWith(player, "1000", "50");
    Choose(player, "VIP입금");
    player.Press("입금");
    player.Until("서버 접속에 실패하였습니다.");
    player.Press("확인");
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000"));
    EXPECT_EQ(moneymanager::Jam, "50");
}

TEST_F(BankTest, ABadReplyDepositsNothingAndUnlocksThePanel) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000");
    player.Press("입금");
    // A refusal, an accepted reply whose text is no date, and a reply that isn't an object. For
    // the last, there is no message to add to the fixed line.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"resultCode":0,"resultMessage":"점검중"})", "점검중"},
        {R"({"resultCode":1,"resultMessage":"noon"})", "noon"},
        {"null", ""},
    };
    for (const auto& [reply, shown] : cases) {
        player.StandIns().game_server.replies["protocolDateCheck"] = reply;
        player.Press("일반입금");
        player.Press("입금");
        player.Until("서버 응답이 불량합니다..\n" + shown);
        player.Press("확인");
        EXPECT_EQ(moneymanager::GetMoney(), Money("1000"));
    }
    EXPECT_EQ(player.StandIns().game_server.last_request, R"({"requestProtocol":"protocolDateCheck"})");
    // The tab closes the panel again, which it would not do if the panel were still waiting for a
    // reply.
    player.Tap(kOpenTab);
    EXPECT_FALSE(Bank::Instance->isOnUI());
}

TEST_F(BankTest, ThePanelStaysWhileItWaits) {
    Player& player = LaunchPlaying();
    // The server never answers, so the panel stays in its waiting state while Back and the tab are
    // tried.
    player.StandIns().game_server.Silence("protocolDateCheck");
    OpenBankWith(player, "1000");
    Choose(player, "일반입금");
    player.Press("입금");
    player.Back();
    player.Tap(kOpenTab);
    player.Expect("잠시만 기다려주세요...");
    EXPECT_TRUE(Bank::Instance->isOnUI());
}

TEST_F(BankTest, StocksPayAtOnceAndThenCoolDown) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000", "30");
    RankWarInfoManager::Today_GetMoney = {};
    // A draw of 99 falls in the top band, which begins at 88 and pays 1000 times the stake. The
    // day's earnings count the profit alone: 1000000 - 1000 = 999000.
    PinDraws(99);
    Choose(player, "주식투자");
    player.Press("투자");
    player.Until("돼지꿈을 꾸었더니 주식폭등!\n1000배의 이득!!");
    player.Expect("투자 원금 : 1000원\n환금된 금액 : 100만원");
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000000"));
    EXPECT_EQ(moneymanager::Jam, "0");
    EXPECT_EQ(RankWarInfoManager::Today_GetMoney, Money("999000"));

    player.Press("확인");
    // During the cool-down the button shows the seconds left instead of its name, and pressing it
    // must not open the question.
    Choose(player, "앞으로 : 10");
    player.Absent("투자하시겠습니까?");
    player.Wait(9);
    player.Expect("앞으로 : 1");
    player.Wait(1);
    player.Press("주식투자");
    player.Expect("투자하시겠습니까?");
}

TEST_F(BankTest, AVideoBuysStocksAndBackClosesTheirResultWithoutACoolDown) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000", "30");
    Choose(player, "주식투자");
    player.Press("광고 보기");
    player.Expect("광고 시청으로 잼 소모 없이 전액 투자합니다.");
    player.Press("예");
    player.Until("출금되었습니다.");
    EXPECT_EQ(moneymanager::Jam, "30");

    // Back closes the result in place of the confirm button, and stocks can be chosen again
    // straight away.
    player.Back();
    player.Wait(0.5);
    OpenBank(player);
    Choose(player, "주식투자");
    player.Expect("투자하시겠습니까?");
}

TEST_F(BankTest, AWalletThatShrankBeforeTheReplyDepositsNothing) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000", "10");
    Choose(player, "VIP입금");
    player.Press("입금");
    player.Expect("잠시만 기다려주세요...");
    // One less than the amount asked for is enough to call off the deposit when the reply arrives,
    // and the fee stays unspent.
    moneymanager::SubMoney("1");
    player.WaitUntil([] { return Bank::Instance->IsStandardViewShown(); });
    EXPECT_TRUE(moneymanager::bank_money.IsZero());
    EXPECT_EQ(moneymanager::Jam, "10");
}

TEST_F(BankTest, StocksLeftUndrawnByAKillAreDrawnAtWithdrawal) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        OpenBankWith(player, "1000", "35");
        Choose(player, "주식투자");
        player.Press("투자");
        // The run ends without Quit once the stake has been taken, before any result is seen.
        player.WaitUntil([] { return !moneymanager::bank_money.IsZero(); });
    });
    Player& player = LaunchPlaying();
    OpenBank(player);
    player.Expect("주식 시세 예측 불가!");
    // Pinned after the restart, so the loss of 20% shows that the draw is made at withdrawal. The
    // fee isn't taken again: 35 - 30 leaves 5.
    PinDraws(0);
    player.Press("출금");
    player.Until("VIP고객들이 파업?!\n원금의 20%만큼 손실...");
    EXPECT_EQ(moneymanager::GetMoney(), Money("800"));
    EXPECT_EQ(moneymanager::Jam, "5");
}

TEST_F(BankTest, TenCancelsInARowAreAnAchievement) {
    Player& player = LaunchPlaying();
    OpenBankWith(player, "1000");
    Deposit(player, "일반입금");
    // Switched on after the deposit, so that the deposit itself earns nothing.
    AbilityManager::Instance->enabled = true;
    for (int cancel = 0; cancel < 10; ++cancel) {
        // Checked before each cancel, so the entry can't come after nine or fewer.
        player.Absent("아이의 눈으로");
        player.Press("출금");
        player.Press("취소");
    }
    player.Until("아이의 눈으로");
    EXPECT_EQ(moneymanager::bank_money, Money("1000"));
}

// Pairs such as 9.99 and 10, or 71.4 and 71.5, lie on both sides of an edge. A draw of exactly 100
// still belongs to the last band.
TEST(StockBands, EachBeginsAtItsLowerEdge) {
    const std::pair<float, float> factors[] = {{0, 0.8f},    {9.99f, 0.8f}, {10, 0.9f},  {25, 5},
                                               {40, 10},     {55, 50},      {71.4f, 50}, {71.5f, 100},
                                               {87.9f, 100}, {88, 1000},    {100, 1000}};
    for (const auto& [draw, factor] : factors) EXPECT_EQ(StockBandFor(draw).factor, factor) << draw;
}

}  // namespace
