/*
 * Drives the achievement panel with simulated taps and checks the balances, saved record and bonus
 * factors that follow. A test usually opens the panel, writes the wallet or gems straight into
 * their static fields, and lets time pass until the game notices and announces what was earned.
 * Announcements cover whatever else is open, so they have to be closed before a test can go on
 * with the panel. The treasure draws add a server reply and a video between the press and the
 * prize, and several tests step in during that gap.
 */
#include "achievements/achievement_test.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/json_value.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "shell/ads_manager.h"
#include "shell/ticker_manager.h"
#include "support/loopback_server.h"

namespace {

constexpr Vec2 kTab{25, 560}, kPrevious{57, 324}, kNext{415, 324}, kBuy{150, 680};

class AchievementScreen : public AchievementTest {
protected:
    // The half second gives the panel time to open before a test taps inside it.
    Player& OpenPanel() {
        Player& player = Play();
        player.Tap(kTab);
        player.Wait(0.5);
        return player;
    }

    // Places count along rows of five, 88 apart. Place 24, the last on a page, is row 4, column 4,
    // which gives {413, 792}.
    static Vec2 Icon(int place) {
        const int row = place / 5, column = place % 5;
        return {61 + 88 * static_cast<float>(column), 440 + 88 * static_cast<float>(row)};
    }
    static std::string SavedRecord() { return SaveFile::Read(AbilityManager::SaveDataPath).value_or(""); }
    static AbilityUI& Screen() { return *AbilityUI::Instance; }
};

// A wallet of 10000 earns two entries at once. The record is checked after a single frame, before
// either announcement has been closed.
TEST_F(AchievementScreen, AnnouncementsQueueWhileTimeStandsStill) {
    Player& player = Play();
    const int sounds_before = player.recorder.effects["new_achievement"];
    moneymanager::total_money = Money("10000");
    player.Frame();
    EXPECT_THAT(SavedRecord(), testing::StartsWith("!|!|0|"));

    const double stopped_at = Time::Now();
    // Back and the tab are tried first and must do nothing while an announcement is up. The game
    // clock stays put although the player waits two seconds, so the wait doesn't depend on game
    // time.
    for (const char* name : {"땅파면 천원이 나오니?", "아싸 오늘 밥값"}) {
        player.Back();
        player.Tap(kTab);
        player.Wait(2);
        player.Expect("업적 달성!!");
        player.Expect(name);
        EXPECT_EQ(Time::Now(), stopped_at);
        player.Press("닫기");
    }
    EXPECT_FALSE(Screen().isOnUI());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(player.recorder.effects["new_achievement"], sounds_before + 2);
}

using AnnouncementAtStart = GameTest;

// The earlier run switches the manager off before the wallet grows, so the entries are still
// unearned when the game quits. The next launch then earns them while its notice is showing.
TEST_F(AnnouncementAtStart, WaitsForTheNoticeInFrontOfTheGame) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        AbilityManager::Instance->enabled = false;
        AbilityManager::SetZero();
        moneymanager::total_money = Money("100000000");
        player.Quit();
    });
    Player& player = Launch();
    player.Start();
    player.Until("공지사항");
    player.Wait(0.5);
    // Makes sure that an announcement is already pending. Without this, the absence checked next
    // could just mean that nothing had been earned yet.
    ASSERT_TRUE(AbilityUI::Instance->isnewAbility);
    player.Absent("업적 달성!!");
    EXPECT_EQ(Time::Scale(), 0);

    player.Press("닫기");
    player.Frame();
    player.Absent("공지사항");
    player.Expect("업적 달성!!");
    player.Expect("해금조건 : ");
}

// Entry 0 is left out of the grant, so the wallet of 1000 earns it as the 99th. Reaching 99 is an
// entry of its own, which brings the count to 100.
TEST_F(AchievementScreen, TheNinetyNinthUnlocksTheFirstSubCharacter) {
    Player& player = Play();
    Grant(1, 98);
    player.Frame();
    EXPECT_FALSE(charactercontrol::isCanOpenSub(0));

    moneymanager::total_money = Money("1000");
    player.Until("땅파면 천원이 나오니?");
    player.Press("닫기");
    player.Expect("업적 99개 달성");
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 100);
    EXPECT_TRUE(charactercontrol::isCanOpenSub(0));
}

TEST_F(AchievementScreen, EachPageHasItsPriceAndTheEndsStop) {
    Player& player = OpenPanel();
    player.Tap(kPrevious);
    // Seven pages of 25 make 175 entries, and the last icon of each is entry 24, 49 and so on up
    // to 174. The seventh tap on the next arrow finds no further page, so the page number stays at
    // 7.
    for (std::size_t first = 0; const char* price : {"10", "50", "75", "99", "99", "99", "199"}) {
        player.Tap(Icon(24));
        player.Expect(Entry(first + 24).name);
        // Asks for a text equal to the price, since a search for 99 could also be met by 199.
        EXPECT_THAT(player.Texts(price), testing::Contains(testing::Field(&VisibleText::text, price)));
        player.Back();
        player.Tap(kNext);
        first += 25;
    }
    EXPECT_EQ(Screen().page, 7);
    player.Back();
    EXPECT_FALSE(Screen().isOnUI());
}

TEST_F(AchievementScreen, APurchaseSpendsGemsAndComesAfterWhatTheSpendingEarned) {
    Player& player = OpenPanel();
    moneymanager::Jam = "9";
    player.Tap(Icon(24));
    player.Expect("해금조건 : ???");
    player.Tap(kBuy);
    player.Until("보석이 부족합니다.");

    // Two gems more than the price of 10, so that the remaining 2 shows that the price was taken
    // and not the whole balance.
    moneymanager::Jam = "12";
    player.Tap(kBuy);
    player.Press("아니요");
    EXPECT_EQ(moneymanager::Jam, "12");
    player.Tap(kBuy);
    player.Press("예");
    EXPECT_EQ(moneymanager::Jam, "2");
    EXPECT_EQ(SavedRecord(), AbilityManager::GetSaveData());
    for (const char* condition : {"잼 10개 이상 소지", "잼 10개 이상 사용", "출금취소 연속 10번"}) {
        player.Until(condition);
        player.Press("닫기");
    }
    player.Expect("3/175");
    EXPECT_EQ(Screen().showing_ability, nullptr);
    EXPECT_FLOAT_EQ(AbilityManager::AddGoldmoneyRate, 1.03f);
}

// The wallet earns entry 0 while the question about buying that same entry is still open.
// Answering yes still spends the ten gems, and the one further announcement is for spending them;
// the bonus factor stays at a single 1.03.
TEST_F(AchievementScreen, AnEntryEarnedWhileThePlayerDecidesPaysItsBonusOnce) {
    Player& player = OpenPanel();
    Grant(19, 20);
    moneymanager::Jam = "10";
    player.Tap(Icon(0));
    player.Tap(kBuy);
    moneymanager::total_money = Money("1000");
    EXPECT_EQ(CloseAnnouncements(), 2) << "the info view turns into the first";

    player.Press("예");
    EXPECT_EQ(CloseAnnouncements(), 1);
    EXPECT_EQ(moneymanager::Jam, "0");
    EXPECT_FLOAT_EQ(AbilityManager::AddFevermoney, 1.03f);
}

class TreasureDraw : public AchievementScreen {
protected:
    static void PressDraw(Player& player, float tier) { player.Tap({72 + 110 * tier, 880}); }

    static void WatchVideo(Player& player, float tier) {
        PressDraw(player, tier);
        player.Until("광고를 보시겠습니까?");
        player.Press("예");
        // Returns as soon as the chest has a picture, so that the caller can look at the state
        // before the chest opens.
        player.WaitUntil([] { return static_cast<bool>(Screen().SlotImg); }, "the chest");
    }
};

TEST_F(TreasureDraw, ThePrizeIsSavedBeforeTheChestOpensAndPaysOnlyOnce) {
    Player& player = OpenPanel();
    // Both rounds win entry 62. The factor staying at 1.15 after the second shows that a repeated
    // prize is announced without paying again.
    for (int draw = 0; draw < 2; ++draw) {
        const DateTime asked_at = Clock::Now();
        WatchVideo(player, 2);
        EXPECT_TRUE(Entry(62).isComplete());
        EXPECT_EQ(SavedRecord(), AbilityManager::GetSaveData());
        EXPECT_NEAR(moneymanager::AbilitySlotAdTime.SecondsSince(asked_at), 0, 1.5);
        EXPECT_EQ(Screen().SlotImg.Path(), "UI/Ability/chest_2_0");

        const double shown_at = Time::Now();
        // Back must not cut the opening short: the prize still appears about 3.8 seconds after the
        // chest did.
        player.Back();
        player.WaitUntil([] { return Screen().SlotImg.Path() == "UI/Ability/chest_2_3"; });
        player.Until("남는 돈으로 널 사겠어");
        EXPECT_NEAR(Time::Now() - shown_at, 3.8, 0.25);
        EXPECT_EQ(CloseAnnouncements(), 1);
        EXPECT_FLOAT_EQ(AbilityManager::AddInterestMoney, 1.15f);
    }
}

TEST_F(TreasureDraw, AnAnnouncementOverTheChestCanBeClosed) {
    Player& player = OpenPanel();
    WatchVideo(player, 0);
    moneymanager::total_money = Money("1000");
    EXPECT_EQ(CloseAnnouncements(), 1);
    player.Until(Entry(12).name);
}

// The draw is still waiting for its reply when another video starts with its own callback. The
// reply must leave that callback in place, and the reward must not be taken for a treasure.
TEST_F(TreasureDraw, ALateReplyLeavesAnotherVideoItsReward) {
    Player& player = OpenPanel();
    Screen().SetSlot(0);
    bool rewarded = false;
    mAdsManager::OnGetRewardCallback = [&rewarded] { rewarded = true; };
    ASSERT_TRUE(mAdsManager::ShowAds());
    player.WaitUntil([&rewarded] { return rewarded; }, "the other video's reward");
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 0);
}

TEST_F(TreasureDraw, AFullTierHasNothingToDraw) {
    Player& player = OpenPanel();
    // Tier 1 draws from entries 25 to 49, so this grant leaves it empty.
    Grant(25, 49);
    PressDraw(player, 1);
    player.Expect("해당 뽑기에서 모든 보물을 얻었습니다.");
    EXPECT_FALSE(Screen().isADcheckProcess);
}

TEST_F(TreasureDraw, WithoutAVideoNothingIsWon) {
    options.settings.video_ads.available = false;
    Player& player = OpenPanel();
    PressDraw(player, 0);
    player.Until("광고를 보시겠습니까?");
    player.Press("예");
    player.Wait(10);
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 0);
    // A draw without a video must not record a time either, or the player would have used up a
    // draw for nothing.
    EXPECT_EQ(moneymanager::AbilitySlotAdTime, DateTime::Min());
    player.Back();
    EXPECT_FALSE(ingameUI::Instance->isOnMenu());
}

TEST_F(TreasureDraw, ARefusalIsShownAndTwoPressesAskOnce) {
    const LoopbackServer server(
        [](const auto&) { return LoopbackServer::Reply{R"({"resultCode":0,"resultMessage":"점검 중입니다"})"}; });
    options.settings.game_server.host = server.Host();
    Player& player = OpenPanel();
    // Counted after the launch, so that requests sent while starting don't matter.
    const std::size_t requests_before = server.Requests().size();
    Screen().SetSlot(0);
    Screen().SetSlot(0);
    player.Until("점검 중입니다");
    player.Absent("광고를 보시겠습니까?");
    ASSERT_EQ(server.Requests().size(), requests_before + 1);
    EXPECT_EQ(server.Requests().back().body, R"({"requestProtocol":"protocolDateCheck", "userID":"1000000001"})");
}

TEST_F(TreasureDraw, OnlyAReplyWithACodeRefillsTheTicker) {
    Player& player = OpenPanel();
    TickerManager::SetMessages(JsonValue::Parse(R"([{"tickerString":"지난 소식"}])"));
    // The order matters: the reply without a code must find the old line still in place. The
    // second reply replaces it even though its code 0 refuses the draw.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"resultMessage":"점검 중","tickerList":[{"tickerString":"새 소식"}]})", "다시한번 시도해주세요.",
         "지난 소식"},
        {R"({"resultCode":0,"resultMessage":"점검 중","tickerList":[{"tickerString":"새 소식"}]})", "점검 중",
         "새 소식"},
    };
    for (const auto& [reply, shown, ticker_line] : cases) {
        player.StandIns().game_server.replies["protocolDateCheck"] = reply;
        PressDraw(player, 0);
        player.Until(shown);
        player.Press("예");
        EXPECT_EQ(NextTickerLine(), ticker_line) << reply;
    }
}

}  // namespace
