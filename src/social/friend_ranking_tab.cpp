/*
 * Draws the friend ranking and runs the sending of a gift from it. A press in the list only stores
 * the friend in `SendGiftFriend`; from then on GUI_SendGiftPopups leads through question, wait and
 * result, one popup at a time, chosen from that pointer, `isSendGiftProcess` and
 * `SendGiftResultStr`. SendGift starts the request, and whichever handler answers clears the flag
 * and the friend and leaves a text for the result popup. HasTabPopup reads the same friend and
 * text to switch the list off underneath.
 */
#include "engine/clock.h"
#include "engine/crypto.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "social/gift_message.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"
#include "social/social_popups.h"

namespace {

constexpr std::string_view kGiftTemplate = "2163";

const gui::ButtonStyle SendButton = ButtonStyleOf("Social/send");
/// While messages come in, and while they are blocked.
const gui::ButtonStyle BlockMessageButton[] = {
    ButtonStyleOf("Social/block"),
    {.normal = "Social/block_2", .pressed = "Social/block_3", .sound = kButtonSound},
};

/// Public data is "<potion>|<wand>" in Base64, up to the first "#".
void DrawPublicItems(std::string_view public_data, float y) {
    const std::string text = Base64Decode(Before(public_data, '#')).value_or("");
    const std::optional<int> potion = ParseInteger(Before(text, '|'));
    const std::optional<int> wand = ParseInteger(After(text, '|').value_or(""));
    // "M3wxMg==#x" decodes to "3|12" and draws potion 3 with wand 12. The first character has to
    // be a digit, so a signed number such as "-3|12" draws nothing, nor does a text in which
    // either number fails to parse.
    if (!IsDigits(text.substr(0, 1)) || !potion || !wand) return;
    DrawItems({270, y + 56, 50, 50}, *potion, {329, y + 76, 201, 30}, *wand);
}

void DrawBlockToggle(Rect rect) {
    const bool blocked = Messenger::user_info.message_blocked;
    const gui::Tint tint(blocked ? kHalfBright : kWhite);
    // A press asks for the opposite of the current state. Nothing is stored here, so the look
    // changes only when `message_blocked` does.
    if (gui::Button(rect, "", BlockMessageButton[blocked ? 1 : 0])) {
        Services::messenger->BlockMessage(!blocked, {}, {});
    }
}

std::string GiftErrorText(const std::string& status, const std::string& message) {
    if (status == Messenger::kSentTooRecently) return "선물을 보내지 못했습니다.\n친구가 아직 선물을 사용중입니다.";
    if (status == Messenger::kMessagesBlocked || status == Messenger::kInvitationsBlocked) {
        return "선물을 보내지 못했습니다.\n친구가 메세지를 차단하였습니다.";
    }
    return fmt::format("선물 보내기를 실패하였습니다.\n{} / {}", status, message);
}

}  // namespace

void NuvraUI::GUI_Rank() {
    // Whole seconds, split into minutes and seconds: 125 gives "02:05". There are no hours, so
    // 3700 gives "61:40".
    const auto age = static_cast<long long>(Time::RealNow() - Last_Update_Time);
    gui::Label(
        {10, 964, 620, 50},
        fmt::format("친구랭킹은 실시간이 아닌 주기적으로 갱신됩니다. / {:02}:{:02} 전에 갱신", age / 60, age % 60),
        {.size = 18, .align = kTopCentre});
    gui::Texture(kFriendList, kListPanel);
    {
        // Both scopes end with this block, so the popups drawn after it still take input and are
        // not placed relative to the list.
        const gui::Enabled live(!HasTabPopup());
        const gui::Group list(kFriendList);
        const std::vector<NuvraLeaderboards::Score>& board = Messenger::leaderboards.ScoreBoard;
        for (const int row : rank_scroll.VisibleRows(static_cast<int>(board.size()), kRowHeight, kFriendList.height)) {
            const NuvraLeaderboards::Score& score = board[static_cast<std::size_t>(row)];
            const auto person = Messenger::game_friends.FindLeaderboardFriend(score.userId);
            // The row number is the rank, so a score with no matching friend leaves its row blank
            // and the ones below keep their numbers.
            if (!person) continue;

            const float y = rank_scroll.RowTop(row, kRowHeight);
            const bool is_own = person->userId == Messenger::user_info.user_id;
            DrawRowBackdrop({0, y, 640, kRowHeight}, row, is_own);
            gui::Label({0, y, 100, kRowHeight}, std::to_string(row + 1), kRowText.Aligned(kCentre));
            DrawProfilePicture({100, y + 12, 95, 95}, person);
            gui::Label({210, y + 10, 325, 40}, ShownName(person->nickname), kRowText.Aligned(kTopLeft));
            if (person->publicData) DrawPublicItems(*person->publicData, y);
            gui::Label({340, y + 50, 195, 28}, FloorsText(score.bestScore), kRowText.Sized(20));

            const Rect button{540, y + 11, 87, 96};
            // The player's own row has the message block in place of the send button, so no gift
            // can be addressed to oneself.
            if (is_own) {
                DrawBlockToggle(button);
            } else if (gui::Button(button, "", SendButton)) {
                SendGiftFriend = person;
            }
        }
    }
    GUI_SendGiftPopups();
}

void NuvraUI::GUI_SendGiftPopups() {
    if (!SendGiftFriend) {
        if (!SendGiftResultStr.empty()) DrawResultPopup(SendGiftResultStr);
        return;
    }
    if (isSendGiftProcess) return DrawWaitPopup(kSmallPopup, "선물을 보내는 중입니다.\n잠시만 기다려주세요.");

    const Answer answer = DrawQuestionPopup(
        kSmallPopup, ShownName(SendGiftFriend->nickname) + "님에게 선물과 함께\n누브라톡으로 메세지를 보냅니다.");
    if (answer == Answer::Yes) SendGift();
    if (answer == Answer::No) SendGiftFriend.reset();
}

void NuvraUI::SendGift() {
    const std::string& sender = Messenger::user_info.nickname;
    // Set before the call, so that a handler run from within it would still have the last word.
    isSendGiftProcess = true;
    // GUI_Mail lists a message as a gift only when its data up to the first comma equals
    // `kFingerGift`, so this value has to match on both sides.
    Services::messenger->SendGameMessage({.receiver_id = SendGiftFriend->userId,
                                          .template_id = std::string(kGiftTemplate),
                                          .text = sender + "님이 선물을 보내주셨습니다!",
                                          .heart = 1,
                                          .data = std::string(kFingerGift),
                                          .metadata = {{"sender_nick", sender}}},
                                         WhileAlive(std::bind_front(&NuvraUI::onSendGameMessageComplete, this)),
                                         WhileAlive(std::bind_front(&NuvraUI::onSendGameMessageError, this)));
}

void NuvraUI::onSendGameMessageComplete() {
    Log::Line("on Send GameMessage Complete");
    isSendGiftProcess = false;
    SendGiftFriend.reset();
    SendGiftResultStr = "친구에게 선물을 보냈습니다!!";
    AnalyticsManager::onNuvraSendGift();
}

void NuvraUI::onSendGameMessageError(const std::string& status, const std::string& message) {
    isSendGiftProcess = false;
    SendGiftFriend.reset();
    SendGiftResultStr = GiftErrorText(status, message);
    Log::Write("onLoadGameFriendsError : {} , {}", status, message);
}
