/*
 * Plays whole runs of the game, from the title to the play field, and checks which of two saves
 * survives: the files on the phone or the copy on the messenger. Tests often play an earlier run
 * first, so that a later launch finds what it left behind. They write the managers' static values
 * directly, end the session by a logout or a quit, start again from a chosen copy and read the
 * same values back. Failed sign-ins, damaged data and account deletion go through the same steps.
 * SavePreview and CombinedSave are tested on plain text, without a launch.
 */
#include <filesystem>

#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "services/local/messenger_account.h"
#include "shell/combined_save.h"
#include "shell/logo_scene.h"
#include "shell/nuvra_manager.h"
#include "shell/scene_names.h"
#include "shell/start/save_preview.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"

namespace {

using From = Player::From;

// Writes the static wallet directly, so the amounts reach a save only when a logout, a quit or
// another saving step follows.
void SetWealth(const char* money, const char* gems) {
    moneymanager::total_money = Money(money);
    moneymanager::Jam = gems;
}

void WaitForTitle(Player& player) {
    player.WaitUntil([] { return Stage::SceneName() == kLogoScene; });
}

// Calls the logout itself instead of pressing a button, and returns only once the title scene is
// loaded, so that a following Start begins there.
void LogOut(Player& player) {
    ingameUI::Instance->NuvraUpdateUserForLogout();
    WaitForTitle(player);
}

// Returns right after the login button is pressed, without waiting for an outcome. The caller can
// thus watch a login that was set up to fail.
void AgreeAndLogIn(Player& player) {
    player.Until("약관에 동의합니다");
    player.Press("약관에 동의합니다");
    player.Press("확인");
    player.Press("누브라 로그인");
}

class StartTest : public GameTest {
protected:
    // The prefix brings its own slash, and the number is the user whose saves these tests look at:
    // "/SaveData" gives a file named SaveData1000000001.
    std::string PathOf(const char* prefix) const { return data_folder.Path() + prefix + "1000000001"; }

    /// Leaves a save with 5만원 and 7 gems on the messenger, and a later one with 9억원 on the phone.
    void PlayOnAfterALogout(const char* gems_on_phone) {
        EarlierRun([&](Player& player) {
            player.Start();
            SetWealth("50000", "7");
            LogOut(player);
            // Goes on from the uploaded copy. The quit below then saves on the phone alone, so the
            // two copies part: 50000 and 7 gems there, 900000000 and gems_on_phone here. Equal
            // gems lead to a warning in the chooser, other gems to a refusal.
            player.Start(From::Messenger);
            SetWealth("900000000", gems_on_phone);
            player.Quit();
        });
    }
};

TEST_F(StartTest, ALogoutKeepsTheGameOnTheMessengerAndLeavesTheFilesAlone) {
    Player& player = Launch();
    player.Start();
    player.Pause();
    player.Resume();
    const auto war_record = Files::Read(PathOf("/RankWarInfoData"));
    player.Wait(2);
    SetWealth("12345678901234567890", "7");
    Builder::Floor = 37;
    RankWarInfoManager::Today_UseJam = 5;
    RankWarInfoManager::SaveData();
    const auto changed_war_record = Files::Read(PathOf("/RankWarInfoData"));
    // Without this difference the comparison after the logout would prove nothing, since an
    // untouched record would match as well.
    ASSERT_NE(changed_war_record, war_record);

    LogOut(player);
    EXPECT_EQ(Builder::Floor, 0);
    // By now the game in memory is emptied. If a pause at the title still saved, it would put that
    // empty game over the player's record.
    player.Pause();
    player.Resume();
    EXPECT_EQ(Files::Read(PathOf("/RankWarInfoData")), changed_war_record);

    player.Start(From::Chooser);
    // One 경 is 10^16, so 12345678901234567890 is 1234.5678... of them. The preview cuts after two
    // decimals; rounding would show 1234.57.
    player.Expect("소지금 : 1234.56경원");
    player.Expect("잼 : 7개");
    player.Press("내 폰");
    player.Expect("내 폰의 데이터가\n서버 데이터보다\n오래된 데이터입니다!");
    // An older phone copy is only reported here; there is no button to go on with it.
    player.Absent("확인");
    player.Press("누브라");
    player.Absent("오래된 데이터입니다!");

    player.Start(From::Messenger);
    EXPECT_EQ(moneymanager::GetMoney(), Money("12345678901234567890"));
    EXPECT_EQ(Builder::Floor, 37);
    EXPECT_EQ(RankWarInfoManager::Today_UseJam, 5);
    EXPECT_EQ(Messenger::leaderboards.ScoreIndexOf("1000000001"), 4) << "after the friend with the same score";
}

// The three values live in different classes: the wallet, the fever gauge and the invited friends.
// Starting from the phone's files makes sure that the messenger copy can't supply any of them.
TEST_F(StartTest, ALogoutWritesEveryLocalFileFirst) {
    Player& player = Launch();
    player.Start();
    SetWealth("50000", "7");
    ingameUI::Instance->fevergauge = 42;
    NuvraUI::Instance->Invited_Friends_List = {"3000000001"};
    LogOut(player);

    player.Start(From::Local);
    EXPECT_EQ(moneymanager::GetMoney(), Money("50000"));
    EXPECT_EQ(ingameUI::Instance->fevergauge, 42);
    EXPECT_THAT(NuvraUI::Instance->Invited_Friends_List, testing::ElementsAre("3000000001"));
}

TEST_F(StartTest, TheMessengerCopyReplacesAllLocalFilesOrNone) {
    // Puts one number into three managers, so a half-replaced set of files shows up as a mix, for
    // example money 1 with floor 2.
    const auto set_game = [](int number) {
        SetWealth(std::to_string(number).c_str(), "7");
        Builder::Floor = number;
        RankWarInfoManager::Today_UseJam = number;
    };
    // Starts from the phone, since the files are what is being judged, not the messenger copy.
    const auto expect_game = [](Player& player, int number) {
        player.Start(From::Local);
        EXPECT_EQ(moneymanager::GetMoney(), Money(std::to_string(number)));
        EXPECT_EQ(Builder::Floor, number);
        EXPECT_EQ(RankWarInfoManager::Today_UseJam, number);
    };
    EarlierRun([&](Player& player) {
        player.Start();
        set_game(1);
        LogOut(player);
        // The logout has uploaded game 1. This second start and its quit leave game 2 in the files
        // only.
        player.Start();
        set_game(2);
        player.Quit();
    });
    EarlierRun([](Player& player) {
        player.Start(From::Chooser);
        for (const char* button : {"누브라", "닫기", "확인"}) player.Press(button);
        // Quits as soon as this text shows, after the messenger copy was confirmed. The next run
        // must still find game 2 complete.
        player.Until("꼬마 마법사에게");
        player.Quit();
    });
    EarlierRun([&](Player& player) { expect_game(player, 2); });
    // This time the start from the messenger goes through, so the last launch must find 1 in all
    // three places.
    EarlierRun([](Player& player) { player.Start(From::Messenger); });
    expect_game(Launch(), 1);
}

// Both copies hold 7 gems, so the older one may be taken although it costs the player the
// 900000000 on the phone.
TEST_F(StartTest, AnOlderMessengerSaveWithTheSameGemsIsAllowedAfterAWarning) {
    PlayOnAfterALogout("7");
    Player& player = Launch();
    player.Start(From::Chooser);
    player.Press("누브라");
    player.Expect("누브라 데이터가\n내 폰의 데이터보다\n오래된 데이터입니다!");
    player.Start(From::Messenger);
    EXPECT_EQ(moneymanager::GetMoney(), Money("50000"));
}

// The phone holds 3 gems and the messenger 7. Neither a close nor a confirm button is offered, and
// only the phone's copy can be played.
TEST_F(StartTest, AnOlderMessengerSaveWithOtherGemsIsRefused) {
    PlayOnAfterALogout("3");
    Player& player = Launch();
    player.Start(From::Chooser);
    player.Press("누브라");
    player.Expect("폰 데이터가 누브라 데이터보다\n최신입니다.");
    player.Absent("닫기");
    player.Absent("확인");
    player.Start(From::Local);
    EXPECT_EQ(moneymanager::GetMoney(), Money("900000000"));
}

TEST_F(StartTest, DamagedSavesAreReportedAndDoNotBlockTheChooser) {
    Files::Write(PathOf("/SaveData"), "not a save");
    Player& player = Launch();
    // The number is too large for 32 bits and the byte FF can't occur in UTF-8. Together with the
    // spoiled file above, both sides of the chooser are damaged at once, and each must report it
    // separately.
    player.StandIns().messenger.Account().private_data = "1,99999999999|\xFF$";
    player.Start(From::Chooser);
    player.Expect("저장 파일이 손상되어");
    player.Expect("누브라에 저장된\n게임정보를 불러오는 중\n문제가 발견되었습니다.");
    player.Start(From::Local);
}

TEST_F(StartTest, ALocalSaveThatCannotBeLookedForLeavesTheMessengerCopy) {
    PlayOnAfterALogout("3");
    Files::Remove(PathOf("/SaveData"));
    // A link that points to itself makes the lookup fail with an error, which differs from a file
    // that is simply absent. The real file has to go first, because a link can't be created over
    // an existing name.
    std::filesystem::create_symlink(PathOf("/SaveData"), PathOf("/SaveData"));
    Player& player = Launch();
    player.Start(From::Chooser);
    player.Expect("로컬에 저장된\n게임정보를 불러오는 중\n문제가 발견되었습니다.");
    player.Start(From::Messenger);
    EXPECT_EQ(moneymanager::GetMoney(), Money("50000"));
}

TEST(SavePreview, AnOldRecordHasNoGemsAndNoTime) {
    // The three endings stand for a record that stops before the gems, or has empty fields there.
    // Each must give 0 gems and an empty time line. Of the pair 20000 and 40000 around the
    // exclamation mark, the preview shows the first.
    for (const char* ending : {"ttff", "ttff|", "ttff||"}) {
        SavePreview preview;
        preview.LoadData(std::string("1234,4|0,1|5,1|,|1|20000,5!40000,5|0001-01-01 00:00:00|") + ending);
        preview.LoadSaveTime("0|0|0|0|0|0|0|0|0|0|0|0|0|");
        EXPECT_THAT(preview.lines, testing::ElementsAre("소지금 : 1,234원", "초당 증가금 : 0원", "터치당 증가금 : 5원",
                                                        "은행 입금액 : 2만원", "잼 : 0개", ""));
    }
}

TEST(CombinedSave, CutsBetweenTheFirstSeparators) {
    using enum CombinedSave::Section;
    // Neighbouring separators give an empty section, which is not the same as a missing one,
    // reported as nullopt further down.
    EXPECT_EQ(CombinedSave::Cut("a$#&d^e~f;g*h*i", Achievements), "");
    EXPECT_EQ(CombinedSave::Cut("a$#&d^e~f;g*h*i", RankWar), "g");
    // The star serves twice: h lies between the first and the second one, so the search for its
    // end must begin after the first.
    EXPECT_EQ(CombinedSave::Cut("a$#&d^e~f;g*h*i", LastLoadTime), "h");
    EXPECT_EQ(CombinedSave::Cut("a#b$c#", Achievements), std::nullopt);
    EXPECT_EQ(CombinedSave::Cut("d^e", PlayInfo), std::nullopt);
    // Cut needs the closing separator, while CutOpenEnded takes the rest of the text when there is
    // none.
    EXPECT_EQ(CombinedSave::CutOpenEnded("d^e", PlayInfo), "e");
    EXPECT_EQ(CombinedSave::CutOpenEnded("a", Economy), "a");
}

TEST_F(StartTest, DeletingTheAccountRemovesItsSavesForGood) {
    PlayOnAfterALogout("7");
    Player& player = Launch();
    player.Start();
    Preferences::SetInt("Skin", 2);

    // The last argument limits the failure to one call, so the first attempt must leave the files
    // in place and the second one succeeds.
    player.StandIns().messenger.Fail(MessengerCall::DeleteUser, "-1", 1);
    NuvraManager::Instance->DeleteUser();
    player.Until("계정탈퇴에 실패하였습니다.");
    player.Back();
    EXPECT_TRUE(Files::Exists(PathOf("/SaveData")));

    NuvraManager::Instance->DeleteUser();
    WaitForTitle(player);
    // A pause after the deletion must not write the removed files anew.
    player.Pause();
    player.Resume();
    for (const char* prefix : {"/SaveData", "/AbilityData", "/SupportObjData", "/BuildData", "/PlayInfoData",
                               "/SubCharacterData", "/RankWarInfoData"}) {
        EXPECT_FALSE(Files::Exists(PathOf(prefix))) << prefix;
    }
    EXPECT_EQ(Preferences::GetInt("Skin"), 0);
    // With no save left there is nothing to choose between, so the driver can't reach the chooser
    // and throws.
    EXPECT_THROW(player.Start(From::Chooser), PlayFailure);
    EXPECT_TRUE(moneymanager::GetMoney().IsZero());
}

TEST_F(StartTest, ADeletionThatCannotSignOutBeginsANewGameThatIsSaved) {
    Player& player = Launch();
    player.Start();
    Builder::Floor = 37;
    // No limit is given, so signing out keeps failing while the deletion itself works. The next
    // start must then begin at floor 0, and its quit must write a file, which shows that saving
    // was not left switched off.
    player.StandIns().messenger.Fail(MessengerCall::Unregister, "-1");
    NuvraManager::Instance->DeleteUser();
    player.Until("로그아웃에 실패하였습니다.");
    player.Back();
    player.Start();
    EXPECT_EQ(Builder::Floor, 0);
    player.Quit();
    EXPECT_TRUE(Files::Exists(PathOf("/SaveData")));
}

TEST_F(StartTest, AFailedSignInThatCannotSignOutCanBeRetried) {
    Player& player = Launch();
    player.StandIns().messenger.Fail(MessengerCall::LoadGameUserInfo, "-13", 1);
    player.StandIns().messenger.Fail(MessengerCall::Unregister, "-1");
    AgreeAndLogIn(player);
    player.Wait(1);
    // Two notices have to be closed before the confirmation, in this order, until a normal start
    // is possible.
    for (const char* button : {"닫기", "닫기", "확인"}) player.Press(button);
    player.Start();
}

TEST_F(StartTest, ACancelledLoginAndAFailedSignInLeadBackToTheButton) {
    Player& player = Launch();
    LocalMessenger& messenger = player.StandIns().messenger;
    messenger.Fail(MessengerCall::Login, "-500", 1);
    messenger.Fail(MessengerCall::LoadGameUserInfo, "-13", 1);
    AgreeAndLogIn(player);
    player.Until("로그인이 취소되었습니다.");
    player.Press("닫기");
    // After a cancelled login the button is still there to press. The failed sign-in further down
    // leads back to the terms instead.
    player.Press("누브라 로그인");
    player.Until("로그인에 실패하였습니다. 다시 시도해주세요.");
    player.Press("닫기");
    player.Until("이용약관");
    player.Start();
}

class FailingLoadTest : public GameTest, public testing::WithParamInterface<MessengerCall> {};

TEST_P(FailingLoadTest, IsRetriedTenTimesAndThenLeftToThePlayer) {
    Player& player = Launch();
    LocalMessenger& messenger = player.StandIns().messenger;
    messenger.Fail(GetParam(), "-1");
    // The chain needs none of these.
    messenger.Silence(MessengerCall::LoadGameInfo);
    messenger.Fail(MessengerCall::LoadLeaderboard, "-1");
    AgreeAndLogIn(player);
    player.Until("정보를 가져올 수 없습니다.");
    // Leaves time for further attempts after the message. The count of 11 is the first call and
    // its ten repeats.
    player.Wait(3);
    EXPECT_EQ(messenger.Count(GetParam()), 11);

    messenger.Mend(GetParam());
    player.Press("확인");
    player.Start();
}

INSTANTIATE_TEST_SUITE_P(Chain, FailingLoadTest,
                         testing::Values(MessengerCall::LoadFriends, MessengerCall::LoadGameUserInfo,
                                         MessengerCall::LoadGameFriends));

TEST_F(StartTest, TheTermsFollowOnlyAFingerThatGrabbedThem) {
    Player& player = Launch();
    player.Until("제1조");
    const Image at_rest = player.Look();
    // This drag begins below the text and must not move it, though it passes over it.
    player.Drag({320, 980}, {320, 400});
    EXPECT_TRUE(player.Look() == at_rest);
    player.Drag({320, 700}, {320, 400});
    EXPECT_FALSE(player.Look() == at_rest);
    // The text was moved up by 300 and is now pulled down by 400. It stops at its top, so the
    // picture equals the first one.
    player.Drag({320, 400}, {320, 800});
    EXPECT_TRUE(player.Look() == at_rest);
}

}  // namespace
