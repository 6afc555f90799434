/*
 * Lists the friends who can be invited, then those who already play, and carries an invitation
 * from the button to its reward. GUI_InviteButton stores the chosen friend, GUI_InvitePopups asks,
 * and SendInvitation starts the request; its handlers then clear `isInviteProcess` and
 * `InviteFriend` and set either the reward flag or a text. One popup shows at a time, picked in a
 * fixed order from those members. `Invited_Friends_List` marks the friends already invited, and is
 * what the invite file stores.
 */
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "playfield/support_obj_manager.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"
#include "social/social_popups.h"

namespace {

constexpr std::string_view kInvitationTemplate = "2164";
// The question in GUI_InvitePopups spells out these amounts in its own text, so a change here
// needs one there.
constexpr std::string_view kRewardGems = "10";
constexpr std::string_view kRewardPasses = "10";

const Picture InviteRewardPopup{"Social/reward_popup"};
const Picture InviteRewardImg{"Social/reward"};
constexpr TextStyle kName = kRowText.Colored(kPanelTextColor);

void DrawPerson(const std::shared_ptr<NuvraPerson>& person, float y) {
    if (!person) return;
    DrawProfilePicture({35, y + 12, 95, 95}, person);
    gui::Label({161, y, 272, kRowHeight}, ShownName(person->nickname), kName);
}

/// It fills the track while all rows fit, and is a mere mark once they don't.
void DrawScrollThumb(int rows, float offset) {
    constexpr int kRowsThatFit = 6;
    constexpr Color kGreen{0, 1, 0};
    if (rows == 0) return;
    if (rows <= kRowsThatFit) return gui::Texture({0, 0, 8, kFriendList.height}, kListPanel, kGreen);

    constexpr float kLength = 4;
    // The offset runs from 0 down to minus the height of the rows beyond the sixth. With 16 rows
    // and an offset of minus five rows, the share is -5 / (10 * -1) = 0.5, half way down. The
    // return above keeps the divisor from being zero at six rows.
    const float share = offset / (static_cast<float>(rows - kRowsThatFit) * -kRowHeight);
    gui::Texture({0, Lerp(0, kFriendList.height - kLength, share), 8, kLength}, kListPanel, kGreen);
}

/// True when it is closed.
bool DrawRewardPopup() {
    constexpr TextStyle kCount = kPanelText.Colored(kInk).Sized(18).Unwrapped();
    Shade();
    gui::Texture({126.5f, 345, 387, 446}, InviteRewardPopup);
    gui::Label({126.5f, 353, 387, 60}, "친구초대 보상", kCaption.Sized(30));
    gui::Texture({236.5f, 430, 169, 168}, InviteRewardImg);
    gui::Label({172, 668, 96, 30}, fmt::format("잼 {}개", kRewardGems), kCount);
    gui::Label({272, 668, 96, 30}, fmt::format("이용권 {}개", kRewardPasses), kCount);
    gui::Label({372, 668, 96, 30}, "손가락 1개", kCount);
    return gui::Button({234.5f, 705, 171, 72}, "확인", kGreenButton.Sized(30));
}

std::string_view InviteErrorText(const std::string& status) {
    if (status == Messenger::kSentTooRecently) return "이미 초대한 친구입니다.";
    if (status == Messenger::kDailyInvitationsUsedUp) return "초대는 하루에 최대\n30명에게만 가능합니다";
    if (status == Messenger::kInvitationsBlocked || status == Messenger::kMessagesBlocked) {
        return "초대를 차단한 친구입니다.";
    }
    return "초대할 수 없는 친구입니다.";
}

}  // namespace

void NuvraUI::GUI_Friend() {
    gui::Label({10, 964, 620, 50}, "한번 초대한 친구는 31일 후에 다시 초대할 수 있습니다.",
               {.size = 20, .align = kTopCentre});
    gui::Texture(kFriendList, kListPanel);
    {
        const gui::Enabled live(!HasTabPopup());
        const gui::Group list(kFriendList);
        const auto& [invitable, playing] = Messenger::friends;
        const int rows = static_cast<int>(invitable.size() + playing.size());
        for (const int row : friend_scroll.VisibleRows(rows, kRowHeight, kFriendList.height)) {
            const auto index = static_cast<std::size_t>(row);
            const float y = friend_scroll.RowTop(row, kRowHeight);
            DrawRowBackdrop({0, y, 640, kRowHeight}, row);
            if (index < invitable.size()) {
                DrawPerson(invitable[index], y);
                GUI_InviteButton(invitable[index], y);
            } else {
                // Playing friends follow the invitable ones: with 3 invitable, row 4 is
                // `playing[1]`. The name and picture come from the leaderboard friend of the same
                // id; without one the row stays empty.
                DrawPerson(Messenger::game_friends.FindLeaderboardFriend(playing[index - invitable.size()]->userId), y);
            }
        }
        DrawScrollThumb(rows, friend_scroll.scroll);
    }
    GUI_InvitePopups();
}

void NuvraUI::GUI_InviteButton(const std::shared_ptr<NuvraFriends::Friend>& person, float y) {
    if (person->messageBlocked) return;
    const Rect rect{440, y + 10, 187, 97};
    // An id in the list shades the row, over the name drawn before, and replaces the button, so
    // the friend can't be invited again while listed.
    if (std::ranges::count(Invited_Friends_List, person->userId) > 0) {
        Shade({0, y, 640, kRowHeight});
        gui::Label(rect, "초대됨", kCaption.Sized(30));
    } else if (gui::Button(rect, "+초대하기", kGreenButton.Sized(30))) {
        const auto* phone = Messenger::game_friends.FindTalkFriend(person->userId);
        // A friend who isn't found counts as one with an unsupported device.
        if (phone && phone->supportedDevice) {
            InviteFriend = person;
        } else {
            InviteResultStr = "지원하지 않는 기기를\n사용하는 친구입니다.";
        }
    }
}

void NuvraUI::GUI_InvitePopups() {
    // This comes first because `InviteFriend` stays set during the request and would bring the
    // question back; and when closing the screen has cleared it, the wait still shows on return.
    if (isInviteProcess) {
        DrawWaitPopup(kTallPopup, "친구를 초대하는중입니다. 잠시만 기다려주세요.");
    } else if (InviteFriend) {
        const Answer answer = DrawQuestionPopup(
            kTallPopup,
            ShownName(InviteFriend->nickname) +
                "님에게 누브라톡으로\n초대메세지를 보내고 잼 10개와\n"
                "미니게임 이용권 10개, 손가락 1개를 받습니다.\n한번 초대한 친구는 31일뒤에\n다시 초대 가능합니다.");
        if (answer == Answer::Yes) SendInvitation();
        if (answer == Answer::No) InviteFriend.reset();
    } else if (!InviteResultStr.empty()) {
        DrawResultPopup(InviteResultStr);
    } else if (isInviteReward && DrawRewardPopup()) {
        isInviteReward = false;
        InviteResultStr = "초대 보상이 수락되었습니다.";
    }
}

void NuvraUI::SendInvitation() {
    // The handlers get the id, since closing the screen forgets `InviteFriend`.
    const std::string user_id = InviteFriend->userId;
    isInviteProcess = true;
    Services::messenger->SendInvitation({.receiver_id = user_id,
                                         .template_id = std::string(kInvitationTemplate),
                                         .metadata = {{"sender_name", Messenger::user_info.nickname}}},
                                        WhileAlive(std::bind_front(&NuvraUI::OnInviteFriendComplete, this, user_id)),
                                        WhileAlive(std::bind_front(&NuvraUI::OnInviteFriendError, this, user_id)));
}

void NuvraUI::OnInviteFriendComplete(const std::string& user_id) {
    Invited_Friends_List.push_back(user_id);
    isInviteProcess = false;
    InviteFriend.reset();
    // The messenger has spent the invitation, so the reward is paid and saved now; its popup only tells of it.
    PayInviteReward();
    isInviteReward = true;
    // GUI_InvitePopups tests this text before the reward, so a text left here would hide the
    // reward popup.
    InviteResultStr.clear();
    AnalyticsManager::onInviteFriends();
    Log::Write("invited friends : {}", Invited_Friends_List.size());
}

void NuvraUI::OnInviteFriendError(const std::string& user_id, const std::string& status, const std::string& message) {
    InviteResultStr = InviteErrorText(status);
    // The messenger already counts this friend as invited, so the row is marked too, but no reward
    // is paid. After other errors the button stays.
    if (status == Messenger::kSentTooRecently) Invited_Friends_List.push_back(user_id);
    isInviteProcess = false;
    InviteFriend.reset();
    Log::Write("OnInviteFriendError : {} , {}", status, message);
}

void NuvraUI::PayInviteReward() {
    moneymanager::AddJam(kRewardGems);
    PlayInfoManager::AddPasses(kRewardPasses);
    SupportObjManager::AddSupportObj(Clock::Now());
    // Both saves come after all the additions, so that neither is made with the reward half paid.
    moneymanager::SaveDate();
    PlayInfoManager::SaveData();
}
