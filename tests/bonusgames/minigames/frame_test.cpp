/*
 * Checks what the minigames share: choosing a payment, being refused or charged, winning, and
 * closing the screen. A payment is tapped first, then the start button asks for confirmation, and
 * only then is the balance reduced. Balances and daily counts are static fields that the tests set
 * beforehand and compare afterwards. The allowance tests split the setup in two, so that the clock
 * can move between an earlier run and the next launch.
 */
#include "minigame_fixture.h"
#include "social/rank_war_info_manager.h"

namespace {

class MinigameFrame : public MinigameFixture {
protected:
    /// With both hidden digits 0, the first guess wins.
    void WinUpdown() {
        // Pinned before the run is bought, so that the hidden digits come from the pinned draw.
        PinDraws(0);
        Buy("도전");
        player->Press("도전");
    }
};

TEST_F(MinigameFrame, ChoosingAPaymentFillsThePreviewUntilTheScreenIsClosed) {
    Open(Game::Updown);
    player->Expect("보유금이 1000원 * ???배 !!");
    player->Press("도전");
    ExpectResult("메뉴 상단의 배당 잼을 선택해주세요.");

    player->Tap(kHundredGems);
    player->Expect("보유금이 1000원 * 100,000,000배 !!");
    player->Expect("10,000,000배");
    EXPECT_THAT(Frame().RewardInfo_Label, testing::StartsWith("시도횟수\t/\t보상\n1회\t/\t100,000,000배\n2회"));

    CloseByCross();
    EXPECT_EQ(Ui().mState, ingameUI::MenuState::Menu2_Sub);
    Open(Game::Build);
    player->Expect("건물이 최대 ???층까지 증축!");
    player->Absent("시도횟수");
    player->Tap(kPass);
    EXPECT_THAT(Frame().RewardInfo_Label, testing::StartsWith("쌓은 단 수\t/\t보상\n10단\t/\t1,000층 증축\n9단"));
    player->Back();
    player->Expect("마법봉 강화점");
}

TEST_F(MinigameFrame, EachPaymentIsRefusedOneShortAndOtherwiseTakenOnce) {
    const struct {
        Vec2 button;
        // A reference to the live balance, so that assigning to it in the loop changes what the
        // game sees.
        std::string& balance;
        int price;
        std::string_view refusal;
    } payments[] = {
        {kWingGems, PlayInfoManager::RulletPoint, 10, "날개잼이 부족합니다."},
        {kTwentyGems, moneymanager::Jam, 20, "잼이 부족합니다."},
        {kHundredGems, moneymanager::Jam, 100, "잼이 부족합니다."},
        {kPass, PlayInfoManager::Minigame_Pass, 1, "미니게임 사용권이 부족합니다."},
    };
    // With no best-record bonus left, its message can't come before the results expected below.
    PlayInfoManager::Minigame1_BestRewardCount = 0;
    Open(Game::Updown);
    for (const auto& [button, balance, price, refusal] : payments) {
        balance = std::to_string(price - 1);
        player->Tap(button);
        player->Press("도전");
        ExpectMessage(refusal);
        // A refusal may be followed by an offer to get gems, which would cover the start button.
        if (Ui().isOnJamusePopup()) player->Press("아니요");
        EXPECT_FALSE(Frame().isMinigameProcess);

        // The exact price is enough to reach the question, and declining it costs nothing.
        balance = std::to_string(price);
        player->Press("도전");
        player->Press("아니요");
        EXPECT_EQ(balance, std::to_string(price));

        balance = std::to_string(2 * price);
        WinUpdown();
        ExpectResult("정답입니다!");
        EXPECT_EQ(balance, std::to_string(price));
        WinUpdown();
        ExpectResult("정답입니다!");
        EXPECT_EQ(balance, "0");
    }
    // Each payment was used twice: 2 x 10 wing gems, 2 x 20 + 2 x 100 gems and 2 passes, over
    // eight runs. Two wing-gem plays leave 48 of 50.
    EXPECT_EQ(RankWarInfoManager::Today_UseRP, 20);
    EXPECT_EQ(RankWarInfoManager::Today_UseJam, 240);
    EXPECT_EQ(RankWarInfoManager::Today_UseMinigame, 2);
    EXPECT_EQ(Logged("retention minigame1"), 8);
    player->Expect("10날개잼(48/50)");
}

TEST_F(MinigameFrame, WithoutAPassItOffersTheGemShop) {
    Open(Game::Ladder);
    Start(kPass);
    player->Expect("특별한 보석상점");
    EXPECT_FALSE(Frame().isOnUI());
}

TEST_F(MinigameFrame, ARunCannotBeLeftNorItsPaymentChanged) {
    Open(Game::Updown);
    player->Tap(kWingGems);
    PinDraws(0);
    Buy("도전");

    // Back, the cross, another tab and another payment are all tried during the run. The
    // multiplier staying at 100 shows that the payment is still the wing gems.
    player->Back();
    CloseByCross();
    player->Press("마법약");
    player->Tap(kHundredGems);
    player->Expect("보유금이 1000원 * 100배 !!");

    player->Press("도전");
    ExpectBestRecord();
    ExpectResult("정답입니다!");
    Buy("도전");
    EXPECT_TRUE(Frame().isMinigameProcess) << "Back must not have spoilt the next start";
}

TEST_F(MinigameFrame, TheLastBestRecordBonusSaysSoAndNoneFollows) {
    // One bonus is left. The first win uses it and says so before the result; the second goes
    // straight to the result.
    PlayInfoManager::Minigame1_BestRewardCount = 1;
    Open(Game::Updown);
    player->Tap(kWingGems);
    WinUpdown();
    player->Expect("오늘은 더이상 최고기록 보상을 받을 수 없습니다.");
    player->Press("확인");
    ExpectResult("정답입니다!");
    WinUpdown();
    ExpectResult("정답입니다!");
    EXPECT_EQ(PlayInfoManager::Minigame_Pass, "3");
}

/// Begins after an earlier run that used up the up-down game's wing-gem plays.
class MinigameAllowance : public MinigameFixture {
protected:
    void SetUp() override {
        EarlierRun([](Player& earlier) {
            ReachPlayField(earlier);
            PlayInfoManager::Minigame1_TodayLeftCount = 0;
            earlier.Quit();
        });
    }

    // Performs the launch that SetUp leaves out, so a test can change the options first.
    void Restart() { MinigameFixture::SetUp(); }
};

TEST_F(MinigameAllowance, StaysUsedUpOnTheSameDayButOnlyForThatGame) {
    Restart();
    Open(Game::Updown);
    player->Expect("10날개잼(0/50)");
    player->Tap(kWingGems);
    player->Press("도전");
    ExpectResult("날개잼으로 플레이할 수 있는 기회를 전부 사용하였습니다.");
    player->Back();
    Play(Game::BaseBall);
    player->Expect("10날개잼(49/50)");
}

TEST_F(MinigameAllowance, RefillsWithARestartOnANewDate) {
    // Changed before the launch, so that the game starts on the new date.
    options.clock = options.clock.AddDays(1);
    Restart();
    Play(Game::Updown);
    player->Expect("10날개잼(49/50)");
}

}  // namespace
