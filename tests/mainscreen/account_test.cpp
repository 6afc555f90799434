/*
 * Drives the account buttons of the options page, and the VIP level, through a launched game.
 * Tests press the same captions a player would, then compare game state with what the simulated
 * messenger received. That messenger can be told to fail a given call and counts the calls made to
 * it, which is how half-finished logouts and deletions are set up. `Account` launches as the
 * fixture is built, so its tests start in play. `VipCheck` launches only inside `RunCheck`,
 * because its tests must change `options` first.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/stage.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "services/local/messenger_account.h"
#include "shell/scene_names.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

constexpr Vec2 kMemberNumberField{320, 650};

class Account : public GameTest {
protected:
    // Must stay above `messenger`, which is initialized from it; members are initialized in the
    // order of their declaration.
    Player& player = LaunchPlaying();
    LocalMessenger& messenger = player.StandIns().messenger;

    void Confirm(std::string_view option) {
        player.Press(option);
        player.Press("예");
    }

    void DeleteAs(const std::string& member_number) {
        player.Tap(kMemberNumberField);
        player.Type(member_number);
        player.Press("예");
    }

    void AwaitStartScene() {
        player.WaitUntil([] { return Stage::SceneName() == kLogoScene; }, "the start scene");
    }
};

TEST_F(Account, TheMessengerCopyBringsBackTheGameThatLoggedOut) {
    AbilityManager::Instance->enabled = false;
    moneymanager::AddMoney("123456789");
    Builder::SetLevelUp(3);
    player.Press("설정");
    // Gems and wallet are read before the logout because it resets the running game, as the floor
    // of 0 below shows.
    const std::string gems = moneymanager::GetJam();
    const Money wallet = moneymanager::GetMoney();
    Confirm("로그아웃");
    AwaitStartScene();
    EXPECT_EQ(messenger.Account().best_scores.at("BUILD_1"), 3);
    EXPECT_EQ(Builder::Floor, 0);

    // With the local save gone, the values found after the next start can only come from the
    // messenger's copy.
    SaveFile::Delete(SaveFile::PathOf("/SaveData", "1000000001"));
    player.Start(Player::From::Messenger);
    EXPECT_EQ(moneymanager::GetMoney(), wallet);
    EXPECT_EQ(moneymanager::GetJam(), gems);
    EXPECT_EQ(Builder::Floor, 3);
}

TEST_F(Account, ALogoutThatFailsAtAnyStepCanBeTriedAgain) {
    player.Press("설정");
    // Each failure spends itself on one attempt. The last logout of this test relies on that,
    // since nothing is reset before it.
    for (const MessengerCall step : {MessengerCall::UpdateUser, MessengerCall::UseHeart, MessengerCall::UpdateResult}) {
        messenger.Fail(step, "-77", 1);
        Confirm("로그아웃");
        player.Until("에러코드 : -77");
        player.Press("예");
    }
    // A failure of the logout call itself has its own message and a close button, instead of an
    // error code to confirm.
    messenger.Fail(MessengerCall::Logout, "-77", 1);
    Confirm("로그아웃");
    player.Until("로그아웃에 실패하였습니다.");
    player.Press("닫기");

    Confirm("로그아웃");
    AwaitStartScene();
}

TEST_F(Account, ALogoutStartsOnceAndFailsWhenTheUserIsLostMidway) {
    // The second request arrives while the first is still under way and must be ignored. The user
    // id then vanishes before the flow can go on, so the save is reported as failed and
    // UpdateResult is never called.
    ingameUI::Instance->NuvraUpdateUserForLogout();
    ingameUI::Instance->NuvraUpdateUserForLogout();
    Messenger::user_info.user_id.clear();
    player.Until("저장에 실패하였습니다.");
    EXPECT_EQ(messenger.Count(MessengerCall::UpdateUser), 1);
    EXPECT_EQ(messenger.Count(MessengerCall::UpdateResult), 0);
}

TEST_F(Account, DeletingTakesTheMemberNumberAndSurvivesARefusal) {
    // Saves first, so that the missing file at the end is the work of the deletion.
    moneymanager::SaveDate();
    player.Press("설정");
    player.Press("게임탈퇴");
    // Text that is no number at all has to be refused like any wrong member number.
    DeleteAs("게임 탈퇴 처리중입니다.");
    player.Expect("회원번호를 잘못 입력하였습니다.");

    messenger.Fail(MessengerCall::DeleteUser, "-1", 1);
    DeleteAs("1000000001");
    // The No button is gone while the request runs. Its return after the refusal shows that the
    // question is open again for another try.
    player.Absent("아니요");
    player.Until("아니요");
    if (player.Sees("닫기")) player.Press("닫기");

    DeleteAs("1000000001");
    AwaitStartScene();
    EXPECT_FALSE(Files::Exists(SaveFile::PathOf("/SaveData", "1000000001")));
}

TEST_F(Account, AVipLevelSetsThePriceTheCarpetAndTheInterest) {
    ingameUI& ui = *ingameUI::Instance;
    ui.SetVip(0);
    EXPECT_FALSE(ui.IsVIPUser || ui.hud->VIP_Carpet.active);
    EXPECT_EQ(ui.GetBankInterestBonus(), 0);

    ui.SetVip(3);
    EXPECT_TRUE(ui.IsVIPUser && ui.hud->VIP_Carpet.active);
    EXPECT_EQ(ui.VIP_Rullet_Price, "34");
    EXPECT_FLOAT_EQ(ui.GetBankInterestBonus(), 0.3f);

    // Close to the largest 32-bit int: the price must stop at 1, neither reaching zero nor
    // wrapping round.
    ui.SetVip(2'000'000'000);
    EXPECT_EQ(ui.VIP_Rullet_Price, "1");
}

TEST_F(Account, AStoryPostTellsHowItWent) {
    player.Press("설정");
    player.Press("통계");
    // Status -20 has a message of its own, and -1 shows the general one. Both fail a single post,
    // so the press after the loop succeeds.
    for (const auto& [status, text] :
         {std::pair{"-20", "10회를 초과하였습니다."}, {"-1", "포스팅에 실패하였습니다."}}) {
        messenger.Fail(MessengerCall::PostStory, status, 1);
        player.Press("자랑하기");
        player.Until(text);
        player.Press("예");
    }
    player.Press("자랑하기");
    player.Until("누브라스토리에 공유하였습니다!");
}

class VipCheck : public GameTest {
protected:
    // Starts the check by hand and returns once its routine has ended, so callers can read the
    // result at once. Set `options` before calling, as the launch happens here.
    const ingameUI& RunCheck() {
        Player& player = LaunchPlaying();
        ingameUI& ui = *ingameUI::Instance;
        const RoutineHandle check = ui.StartRoutine(ui.VIP_Check());
        player.WaitUntil([&] { return !check.IsRunning(); });
        return ui;
    }
};

TEST_F(VipCheck, TheServersLevelIsApplied) {
    options.settings.game_server.local_vip_level = 9;
    const ingameUI& ui = RunCheck();
    EXPECT_EQ(ui.VIP_Response_Message, "");
    EXPECT_EQ(ui.VIP_Rullet_Price, "16");
}

TEST_F(VipCheck, AnUnreachableServerLeavesTheLevelUnknown) {
    options.settings.game_server.host = LoopbackServer::DeadHost();
    const ingameUI& ui = RunCheck();
    EXPECT_EQ(ui.VIP_Response_Message, "서버 접속에 실패했습니다.\n네트워크 상태를 확인해주세요.");
    // -1 means the level is not known, which differs from 0, the level of a player who is no VIP.
    EXPECT_EQ(ui.VIP_Level, -1);
}

}  // namespace
