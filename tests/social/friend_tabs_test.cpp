/*
 * Plays the friend screen with its ranking, messages and invitations against a messenger that runs
 * inside the test. The fixture launches a game and keeps the player, the messenger and the screen
 * at hand. Tests change the messenger's lists or make its calls fail or stay silent, then act by
 * taps and check the texts, the rewards and the recorded calls. Tests that reload the scene read
 * NuvraUI::Instance again afterwards instead of using the reference taken at the start.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/crypto.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/support_obj_manager.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Vec2 kExit{600, 52};

/// The button at the right end of a row of the friend ranking or the invitations.
Vec2 RowButton(int row) {
    // Rows are 118 apart, so row 4 is tapped at y = 251 + 472 = 723.
    return {583, 251 + 118 * static_cast<float>(row)};
}

// The friend button opens the tab shown last, so the wanted tab is always pressed as well.
void OpenTab(Player& player, std::string_view tab) {
    AbilityManager::Instance->enabled = false;
    player.Press("친구");
    player.Press(tab);
}

void AskAndConfirm(Player& player, int row) {
    player.Tap(RowButton(row));
    player.Press("예");
}

// Checks that the text is gone after the confirmation; otherwise a later wait for the same text
// could be met by the old popup.
void Acknowledge(Player& player, std::string_view result) {
    player.Until(result);
    player.Press("확인");
    player.Absent(result);
}

/// The pictures on the screen that fill a box of that size.
int CountPictures(Vec2 size) {
    // The size must match exactly. It alone tells one icon from another, so a change to the layout
    // changes the count.
    return static_cast<int>(std::ranges::count_if(
        Stage::Snapshot(), [size](const DrawItem& item) { return item.picture && item.box.Size() == size; }));
}

class FriendTabsTest : public GameTest {
protected:
    // The order matters: the messenger is taken from the player, and the screen's instance is read
    // once the game is running.
    Player& player = LaunchPlaying();
    LocalMessenger& messenger = player.StandIns().messenger;
    NuvraUI& social = *NuvraUI::Instance;
};

TEST_F(FriendTabsTest, TheButtonOpensTheTabLastShown) {
    player.Press("친구");
    EXPECT_EQ(social.mState, NuvraUI::State::Friend);
    player.Press("메세지");
    // Moving to another menu closes the friend screen but keeps its tab in mind, so the next press
    // opens the messages again. Meanwhile the game's own menu stays at None and time keeps
    // running.
    player.Press("마법약");
    EXPECT_FALSE(social.isOnUI());
    player.Press("친구");
    EXPECT_EQ(social.mState, NuvraUI::State::Mail);
    EXPECT_EQ(ingameUI::Instance->mState, ingameUI::MenuState::None);
    EXPECT_EQ(Time::Scale(), 1);
    player.Back();
    EXPECT_FALSE(social.isOnUI());
}

TEST_F(FriendTabsTest, AGiftIsSentOrRefusedWithItsReason) {
    OpenTab(player, "친구랭킹");
    player.Expect("12800층");
    player.Tap(RowButton(0));
    player.Expect("곰돌이님에게 선물과 함께");
    player.Press("예");
    Acknowledge(player, "친구에게 선물을 보냈습니다!!");
    ASSERT_EQ(messenger.sent_messages.size(), 1u);
    // Refers into the list of sent messages, so it is checked before another gift is sent, which
    // could move the entries.
    const Messenger::GameMessage& gift = messenger.sent_messages[0];
    EXPECT_EQ(std::tie(gift.receiver_id, gift.template_id, gift.text, gift.heart, gift.data),
              std::tuple("2000000001", "2163", "꼬마 마법사님이 선물을 보내주셨습니다!", 1, "SurpportObj"));
    EXPECT_THAT(gift.metadata, ElementsAre(Pair("sender_nick", "꼬마 마법사")));

    // The same friend again: the first gift is still in use, so a second one is refused.
    AskAndConfirm(player, 0);
    Acknowledge(player, "친구가 아직 선물을 사용중입니다.");
    AskAndConfirm(player, 4);
    Acknowledge(player, "친구가 메세지를 차단하였습니다.");
    messenger.Fail(MessengerCall::SendGameMessage, "-9");
    AskAndConfirm(player, 1);
    Acknowledge(player, "선물 보내기를 실패하였습니다.\n-9 / ");
}

TEST_F(FriendTabsTest, TheRankingTellsItsAge) {
    OpenTab(player, "친구랭킹");
    // Without an upload the age counts from a second before start.
    player.Wait(300.5 - Time::RealNow());
    // The wait ends at 300.5 seconds after the start. Counted from one second before it, the age
    // is 301.5 seconds, shown as 05:01 with the fraction cut. The half second keeps the check away
    // from the change of the digit.
    player.Expect("/ 05:01 전에 갱신");
    NuvraUI::Last_Update_Time = static_cast<float>(Time::RealNow() - 65.5);
    player.Frame();
    player.Expect("/ 01:05 전에 갱신");
}

TEST_F(FriendTabsTest, TheOwnRowTogglesTheBlock) {
    OpenTab(player, "친구랭킹");
    player.Drag({300, 800}, {300, 300});
    // The row's place depends on the scrolling, so the button is found from the name drawn in it.
    // If the name is not on the screen, at() throws and the test fails here.
    const Vec2 toggle{583, player.Texts("꼬마 마법사").at(0).box.Centre().y + 30};
    for (const bool blocked : {true, false}) {
        player.Tap(toggle);
        player.Wait(0.1);
        EXPECT_EQ(Messenger::user_info.message_blocked, blocked);
    }
}

TEST_F(FriendTabsTest, BadFriendDataCostsOnlyItsDetail) {
    constexpr Vec2 kPotionIcon{50, 50};
    const auto person = Messenger::game_friends.FindLeaderboardFriend("2000000001");
    // Replaces the whole board by the largest int and by a user who is not among the friends.
    Messenger::leaderboards.ScoreBoard = {{"2000000001", INT_MAX}, {"unknown", 5}};
    person->nickname = "<color=red>\xff\n" + std::string(100'000, 'x');
    person->profileImageUrl = "http://127.0.0.1:1/none.png";
    OpenTab(player, "친구랭킹");
    // The tag stays plain text, the invalid byte becomes a question mark and the line break a
    // space. After 20 characters the name is cut and dots follow.
    player.Expect("<color=red>? xxxxxxx...");
    // Floors are ten times the score, which here no longer fits into 32 bits: 2147483647 gives
    // 21474836470.
    player.Expect("21474836470층");
    // The picture can't be fetched, so the stock icon must take its place.
    player.WaitUntil([&] { return person->profileImage == Picture("Icon/144X144X1"); });

    // The potion shows for two numbers joined by a bar, even with a negative one, and text after
    // the encoded part is ignored. An empty, missing or non-numeric part, text that is not Base64,
    // or a pair of two billions shows none.
    const std::pair<std::string, int> cases[] = {
        {Base64Encode("12|61") + "#more", 1},
        {Base64Encode("12|-5"), 1},
        {Base64Encode("2000000000|2000000000"), 0},
        {Base64Encode("|3"), 0},
        {Base64Encode("12"), 0},
        {Base64Encode("1|x"), 0},
        {"*not base64*", 0},
    };
    for (const auto& [public_data, potions] : cases) {
        person->publicData = public_data;
        player.Frame();
        EXPECT_EQ(CountPictures(kPotionIcon), potions) << public_data;
    }
}

TEST_F(FriendTabsTest, GiftsBecomeFingersUpToTheLimit) {
    Messenger::game_messages[0].data = "SurpportObj,more";
    Messenger::game_messages.push_back({"other", "nobody", "낯선이", "Heart"});
    SupportObjManager::ObjList.assign(49, {Clock::Now()});
    OpenTab(player, "메세지");
    // Four messages are listed, but the one with other data is no gift. The first still counts
    // despite the extra text after its comma.
    EXPECT_EQ(player.Texts("님의 선물").size(), 3u);

    player.Press("받기");
    Acknowledge(player, "선물을 수락하였습니다!");
    player.Expect("현재 활성화 갯수 : 50");
    player.Press("받기");
    player.Until("더 이상은 선물을 받을 수 없습니다.");
    // The second press is refused at 50 fingers before the messenger is asked, so that gift is not
    // used up.
    EXPECT_EQ(messenger.Count(MessengerCall::AcceptGameMessage), 1);

    // These taps only take messages off the screen; the refresh below fetches the list again and
    // brings the gift back.
    player.Tap({480, 410});
    player.Absent("곰돌이님의 선물");
    player.Tap({480, 410});
    player.Press("새로고침");
    player.Until("곰돌이님의 선물");
}

TEST_F(FriendTabsTest, AFingerThatFindsNoRoomIsNotReportedAsAdded) {
    OpenTab(player, "메세지");
    player.Press("받기");
    // Fills the last places while the acceptance is still under way. The limit therefore has to be
    // checked again when the reply arrives.
    SupportObjManager::ObjList.assign(50, {Clock::Now()});
    player.Wait(5);
    Acknowledge(player, "더 이상은 손가락을 가질 수 없습니다.");
}

TEST_F(FriendTabsTest, AFailedAcceptanceClosesTheScreenAndIsToldOnTheNextVisit) {
    messenger.Fail(MessengerCall::AcceptGameMessage, "-9");
    OpenTab(player, "메세지");
    player.Press("받기");
    // The failure closes the screen by itself, so its message has to wait until the screen is
    // opened again.
    player.WaitUntil([this] { return !social.isOnUI(); });
    player.Press("친구");
    Acknowledge(player, "메세지 수락을 실패하였습니다 : -9/");
}

TEST_F(FriendTabsTest, OneAcceptanceAtATime) {
    // The call is never answered, so the first acceptance stays open. Neither the second press nor
    // the tap may start another call or remove a message.
    messenger.Silence(MessengerCall::AcceptGameMessage);
    OpenTab(player, "메세지");
    player.Press("받기");
    player.Press("받기");
    player.Tap({480, 410});
    EXPECT_EQ(messenger.Count(MessengerCall::AcceptGameMessage), 1);
    EXPECT_EQ(Messenger::game_messages.size(), 3u);
}

TEST_F(FriendTabsTest, AnInvitationIsRewardedEvenIfTheScreenWasClosedMeanwhile) {
    moneymanager::Jam = "0";
    OpenTab(player, "친구초대");
    player.Tap(RowButton(0));
    player.Press("예");
    // Closes the screen before the reply has come in. The reward must be kept for the next visit,
    // where one notice is confirmed before the reward's own.
    social.SetMenuOff();
    player.Wait(0.1);
    player.Press("친구");
    player.Press("확인");
    Acknowledge(player, "초대 보상이 수락되었습니다.");
    player.Expect("초대됨");

    EXPECT_EQ(moneymanager::Jam, "10");
    EXPECT_EQ(PlayInfoManager::Minigame_Pass, "10");
    EXPECT_EQ(SupportObjManager::ObjList.size(), 1u);
    // The saved text lists the invited users, each followed by a bar, and then the date after an
    // at sign.
    EXPECT_THAT(social.GetSaveData(), testing::StartsWith("3000000001|@2026-03-02 "));
    EXPECT_EQ(messenger.sent_invitations.at(0).template_id, "2164");
    EXPECT_THAT(messenger.sent_invitations.at(0).metadata, ElementsAre(Pair("sender_name", "꼬마 마법사")));
}

using InvitationRewardTest = GameTest;

// Uses the plain fixture because FriendTabsTest launches its game while it is built, which leaves
// no room for an earlier run.
TEST_F(InvitationRewardTest, TheRewardIsKeptWhenTheAppClosesBeforeItsPopupIsClosed) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        // Starts from nothing, so the amounts after the restart are exactly one reward and a
        // double one would show.
        moneymanager::Jam = PlayInfoManager::Minigame_Pass = "0";
        SupportObjManager::ObjList.clear();
        OpenTab(player, "친구초대");
        AskAndConfirm(player, 0);
        player.Until("친구초대 보상");
        // Quits with the reward's popup still open; nobody has confirmed it.
        player.Quit();
    });
    Player& player = Launch();
    player.Start();
    EXPECT_EQ(moneymanager::Jam, "10");
    EXPECT_EQ(PlayInfoManager::Minigame_Pass, "10");
    EXPECT_EQ(SupportObjManager::ObjList.size(), 1u);
}

TEST_F(FriendTabsTest, ARefusedInvitationNamesItsReason) {
    OpenTab(player, "친구초대");
    player.Tap(RowButton(2));
    // The tap on row 2 opens no question at all, while row 3 answers at once that the device is
    // not supported.
    player.Absent("아니오");
    player.Tap(RowButton(3));
    Acknowledge(player, "지원하지 않는 기기를");

    const std::pair<std::string, std::string> cases[] = {{"-32", "초대는 하루에 최대"},
                                                         {"-17", "초대를 차단한 친구입니다."},
                                                         {"-9", "초대할 수 없는 친구입니다."},
                                                         {"-31", "이미 초대한 친구입니다."}};
    for (const auto& [status, text] : cases) {
        messenger.Fail(MessengerCall::SendInvitation, status);
        AskAndConfirm(player, 0);
        Acknowledge(player, text);
        // Only the status for a friend who was already invited marks the row. That case stands
        // last because it changes row 0, which the others ask again.
        EXPECT_EQ(player.Sees("초대됨"), status == "-31");
    }
}

TEST_F(FriendTabsTest, AReplyAfterTheSceneReloadedIsDropped) {
    OpenTab(player, "친구초대");
    player.Tap(RowButton(0));
    // Moves the finger by hand, so that the reload is requested right after the release, before
    // another frame runs. The invitation goes out, but its reply must not reach the new scene's
    // list.
    player.Down(0, player.Texts("예").back().box.Centre());
    player.Frame();
    player.Up(0);
    Stage::LoadScene("GameScene");
    player.Wait(1);
    EXPECT_EQ(messenger.sent_invitations.size(), 1u);
    EXPECT_TRUE(NuvraUI::Instance->Invited_Friends_List.empty());
}

TEST_F(FriendTabsTest, TheInviteFileIsKeptByTheMonthNumberAlone) {
    const std::string path = SaveFile::PathOf("/InviteFriendData", Messenger::local_user.userId);
    // Today is 2026-03-02. A list from March 2025 is kept because only the month is compared, and
    // one from February is emptied. Without a date the names stay and get today's, empty names are
    // skipped, and an unreadable date empties the list.
    const std::pair<std::string, std::string> cases[] = {
        {"111|222|@2025-03-31 08:00:00", "111|222|@2025-03-31"},
        {"111|222|@2026-02-28 08:00:00", "@2026-03-02"},
        {"111||222|", "111|222|@2026-03-02"},
        {"111|@someday", "@2026-03-02"},
    };
    for (const auto& [stored, loaded] : cases) {
        SaveFile::Write(path, stored);
        // The file is read when the scene starts, so each case is written first and the scene
        // loaded after it.
        Stage::LoadScene("GameScene");
        player.Frame();
        EXPECT_THAT(NuvraUI::Instance->GetSaveData(), testing::StartsWith(loaded));
    }
}

TEST_F(FriendTabsTest, OnlyItsOwnButtonClosesTheOutrunNotice) {
    OpenTab(player, "친구랭킹");
    player.Wait(0.1);
    // Closes the ranking, so that the notice below stands alone.
    player.Tap(kExit);
    social.OutrunFriend = Messenger::game_friends.FindLeaderboardFriend("2000000003");
    social.SetOutrunUI(true);
    player.Frame();
    player.Expect("개굴대장 님을 제치고 3등 달성!");
    EXPECT_FALSE(ingameUI::Instance->hud->JamButton.IsShown());
    EXPECT_FALSE(ingameUI::Instance->hud->SkinButton.IsShown());

    player.Press("자랑하기");
    player.Until("누브라스토리에 공유하였습니다!");
    player.Press("닫기");
    // Neither sharing nor going back may end the notice; the buttons it covers stay hidden until
    // its own confirmation.
    player.Back();
    player.Frame();
    EXPECT_FALSE(ingameUI::Instance->hud->SkinButton.IsShown());
    player.Press("확인");
    player.Frame();
    EXPECT_FALSE(social.isOnUI());
    EXPECT_EQ(PlayInfoManager::OutrunCount, 1u);
    EXPECT_TRUE(ingameUI::Instance->hud->JamButton.IsShown());
    EXPECT_TRUE(ingameUI::Instance->hud->SkinButton.IsShown());
}

TEST_F(FriendTabsTest, ALeaderboardReloadIsRepeatedUntilItRebuildsTheBoard) {
    // Empties the board but keeps its former size, so a rebuilt one can be told from one left
    // alone.
    const std::size_t entries = std::exchange(Messenger::leaderboards.ScoreBoard, {}).size();
    const int loads = messenger.Count(MessengerCall::LoadLeaderboard);
    social.OutrunFriend = Messenger::game_friends.FindLeaderboardFriend("2000000003");
    messenger.Fail(MessengerCall::LoadLeaderboard, "-9", 2);

    social.onLoadLeaderboardError("-9", "down");
    player.WaitUntil([this] { return !social.OutrunFriend; });
    // The handler is called directly and starts the first reload. Two reloads fail and the third
    // succeeds, which also clears OutrunFriend, the sign waited for above.
    EXPECT_EQ(messenger.Count(MessengerCall::LoadLeaderboard), loads + 3);
    EXPECT_EQ(Messenger::leaderboards.ScoreBoard.size(), entries);
}

}  // namespace
