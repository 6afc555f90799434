/*
 * Drives a running game by presses, the back key and game time, and checks what surrounds the play
 * field: payouts, saves, dialogs, messages, deep links, videos, notifications and the device.
 * Waits often stop just short of a deadline and then go just past it, so that both sides are seen.
 * Settings and the starting clock go into the options before the launch; what the game gave to the
 * device is read from the player's recorder.
 */
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/ads_manager.h"
#include "shell/android_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/notifications.h"
#include "social/nuvra_ui.h"
#include "support/game_test.h"

namespace {

class GameShellTest : public GameTest {};

TEST_F(GameShellTest, PaysEachSecondAndSavesEachHalfMinuteOfGameTime) {
    Player& player = LaunchPlaying();
    const std::string path = moneymanager::SaveDataPath;
    moneymanager::money_per_sec = Money("2");
    moneymanager::total_money = {};
    // Three payouts of 2 make 6; the extra 0.02 carries the game past the third second.
    player.Wait(3.02);
    EXPECT_EQ(moneymanager::GetMoney(), Money("6"));

    Files::Remove(path);
    // Waiting for one save and removing it puts the start of the next half minute at a known
    // moment.
    player.WaitUntil([&] { return Files::Exists(path); });
    Files::Remove(path);
    player.Press("설정");
    const Money paused_with = moneymanager::GetMoney();
    // Longer than the half minute between saves, so time that went on behind the settings would
    // show both in the money and in an early save.
    player.Wait(40);
    EXPECT_EQ(moneymanager::GetMoney(), paused_with);
    player.Back();
    // 29.5 and 0.6 seconds enclose the 30 at which the save is due. The 40 seconds in the settings
    // don't count.
    player.Wait(29.5);
    EXPECT_FALSE(Files::Exists(path));
    player.Wait(0.6);
    EXPECT_TRUE(Files::Exists(path));
}

TEST_F(GameShellTest, TheQuitDialogTakesAllInputAndReallyQuits) {
    Player& player = LaunchPlaying();
    player.Back();
    // Gives the dialog a frame to come up before the press that it has to swallow.
    player.Frame();
    player.Press("설정");
    EXPECT_FALSE(ingameUI::Instance->isOnMenu());
    player.Back();
    player.Absent("게임을 종료하시겠습니까?");

    // The back key closed the dialog above, so it takes another press to open it again.
    player.Back();
    player.Press("종료");
    EXPECT_TRUE(player.HasQuit());
}

TEST_F(GameShellTest, AMessageRisesAndEndsEvenWhileTheGameIsStopped) {
    Player& player = LaunchPlaying();
    player.Press("설정");
    IngameMessageUI::Instance->SetMessage("떠오르는 글", {}, true);
    player.Wait(0.8);
    ASSERT_TRUE(player.Sees("떠오르는 글"));
    EXPECT_NEAR(player.Texts("떠오르는 글").front().box.y, 568, 30);
    // 1.7 seconds in all, by which time the message is gone although the settings still hold the
    // game.
    player.Wait(0.9);
    EXPECT_EQ(IngameMessageUI::Instance->MessageText, "");
    EXPECT_EQ(player.recorder.effects["error"], 1);
}

TEST_F(GameShellTest, ARewardSaveStopsAskingForAnIdThatNeverComes) {
    options.settings.messenger.user_id = "";
    Player& player = Launch();
    player.Start();
    const int loads = player.StandIns().messenger.Count(MessengerCall::LoadGameUserInfo);
    NuvraUI::UpdateSaveData(true);
    player.Wait(1);
    // The loads made at the start are subtracted, so exactly three more attempts are allowed
    // before it gives up.
    EXPECT_EQ(player.StandIns().messenger.Count(MessengerCall::LoadGameUserInfo), loads + 3);
}

TEST_F(GameShellTest, DeepLinksPayOncePerIdAndOnlyWhenSound) {
    options.settings.device.installed_packages = {"com.example.other"};
    Player& player = LaunchPlaying();
    moneymanager::Jam = "0";
    // Returns the total after the link, not the gain, so an unchanged total means that nothing was
    // paid.
    const auto gems_after = [&](const char* link) {
        player.StandIns().live_ops.DeliverDeepLink(link);
        player.Wait(0.1);
        return moneymanager::Jam;
    };

    EXPECT_EQ(gems_after(R"({"packageName":"com.example.other"})"), "30");
    player.Expect("설치 보상으로\n30잼을 받았습니다!");
    // The link above had no ID, yet 99 now counts as paid: a missing ID is taken as 99.
    EXPECT_EQ(gems_after(R"({"packageName":"com.example.other","ID":99})"), "30");
    player.Expect("이미 보상을 받았습니다.");
    // The ID and the reward may also come as text, and leading zeros don't matter: 30 + 7 = 37.
    EXPECT_EQ(gems_after(R"({"packageName":"com.example.other","ID":"5","reward_val":"007"})"), "37");

    for (const char* link : {R"({"packageName":"com.example.other","ID":6,"reward_val":"-1"})",
                             R"({"packageName":"com.a&b=c"})", "{}", "?", R"({"packageName":"com.example.absent"})"}) {
        EXPECT_EQ(gems_after(link), "37") << link;
    }
    // Of the bad links only the one with a well-formed name of a package that isn't installed
    // leads to the store.
    EXPECT_THAT(player.recorder.opened_addresses, testing::ElementsAre("market://details?id=com.example.absent"));
}

TEST_F(GameShellTest, AVideoRewardsOnceHoweverItEnds) {
    Player& player = Launch();
    int rewards = 0;
    mAdsManager::OnGetRewardCallback = [&] { ++rewards; };

    EXPECT_TRUE(mAdsManager::ShowAds());
    // Refused because the first video is still running; it must not add a second reward.
    EXPECT_FALSE(mAdsManager::ShowAds());
    player.Wait(2.9);
    EXPECT_EQ(rewards, 0);
    player.Wait(0.2);
    EXPECT_EQ(rewards, 1);

    mAdsManager::ShowAds();
    // Breaking off the second video pays as well, which makes two rewards. The third is refused
    // for want of a video.
    player.Back();
    player.StandIns().video_ads.available = false;
    EXPECT_FALSE(mAdsManager::ShowAds());
    // Outlasts the three seconds of a video, so a reward paid again at its regular end would be
    // seen.
    player.Wait(4);
    EXPECT_EQ(rewards, 2);
}

TEST_F(GameShellTest, ANotificationWaitsForTheMorningAcrossARestart) {
    EarlierRun([](Player&) {
        ScheduleNotification(1, "고양이 도착", HoldUntilMorning(At("2026-03-03 03:25:10")), Clock::Now());
        ScheduleNotification(2, "이자 가득", At("2026-03-02 11:00:00"), Clock::Now());
        CancelNotification(2);
    });
    options.clock = At("2026-03-03 09:25:07");
    Player& player = Launch();
    // From 09:25:07 this leads to 09:25:09.5 and the next wait to 09:25:11, which encloses
    // 09:25:10: the hour was moved to the morning, minutes and seconds were kept.
    player.Wait(2.5);
    player.Absent("이자 가득");
    player.Absent("고양이 도착");
    player.Wait(1.5);
    player.Expect("고양이 도착");

    // Lets the notification on the screen go away first, or the check for its absence would find
    // the old one.
    player.Wait(5);
    Services::live_ops->EnablePush(false);
    ScheduleNotification(1, "고양이 도착", Clock::Now(), Clock::Now());
    player.Wait(1.5);
    player.Absent("고양이 도착");
}

TEST_F(GameShellTest, TheDeviceIsTruthfulAndOpensOnlySafeAddresses) {
    Player& player = Launch();
    AndroidManager::ExportString("1000000001");
    player.Until("복사되었습니다");
    EXPECT_EQ(player.recorder.clipboard, "1000000001");
    player.Back();
    player.recorder.clipboard_works = false;
    AndroidManager::ExportString("2");
    player.Until("복사하지 못했습니다.");

    for (const char* address : {"file:///etc/passwd", "--help", "http://a b", "https://example.org/"}) {
        Services::device->OpenAddress(address);
    }
    // The other three are dropped: a file, something like a command line option, and an address
    // with a space.
    EXPECT_THAT(player.recorder.opened_addresses, testing::ElementsAre("https://example.org/"));
    EXPECT_EQ(Services::device->Id(), Services::device->Id());
}

}  // namespace
