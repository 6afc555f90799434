/*
 * Shows the gifts among the game messages and lets the player accept or remove each. Accepting
 * goes through the messenger: `isAccepting` holds off further presses until a handler has run, and
 * success then activates a finger through SupportObjManager. Removing only erases the message from
 * the list in memory. GUI_MailRow reports a removal to GUI_Mail, which carries it out after the
 * visible rows are drawn.
 */
#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/text.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/support_obj_manager.h"
#include "services/services.h"
#include "shell/nuvra_manager.h"
#include "social/gift_message.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"
#include "social/social_popups.h"

namespace {

constexpr Rect kMailList{0, 339, 640, 677};
constexpr TextStyle kNote = kPanelText.Sized(16);

const Picture Mail_Node_BG{"Social/mail_row"};
const Picture MailStateIcon{"Social/gift"};
const gui::ButtonStyle RemoveButton = ButtonStyleOf("Social/remove");

void DrawHeader() {
    gui::Label({25, 192, 420, 147},
               "손가락 최대보유수 : 50개 (활성화 후 24시간 사용)\n손가락 정보는 누브라서버 저장용량 및 횟수 문제로 "
               "폰에만 저장되어, 앱삭제시에 저장된 정보가 초기화 됩니다.",
               kNote);
    gui::Label({455, 218, 170, 28}, fmt::format("현재 활성화 갯수 : {}", SupportObjManager::ObjList.size()),
               kNote.Unwrapped().Colored(SupportObjManager::isMaxActive() ? kRed : kPanelTextColor));
    if (gui::Button({465, 250, 150, 60}, "새로고침", Buy_Money_Button_Img.Sized(18))) {
        NuvraManager::Instance->LoadGameMessages();
    }
}

}  // namespace

void NuvraUI::GUI_Mail() {
    gui::Texture({0, 192, 640, 824}, kListPanel);
    {
        const gui::Enabled live(!HasTabPopup());
        DrawHeader();

        // These point into `game_messages`, so they hold only while that vector stays as it is.
        // They are gathered anew each frame, after the header with its reload button.
        std::vector<const NuvraGameMessage*> gifts;
        for (const NuvraGameMessage& message : Messenger::game_messages) {
            // "SurpportObj,5" passes as well, since only the part before the comma counts.
            if (Before(message.data, ',') == kFingerGift) gifts.push_back(&message);
        }
        if (gifts.empty()) DrawEmptyListMark(kMailList, MailStateIcon);

        const gui::Group list(kMailList);
        const NuvraGameMessage* removed = nullptr;
        for (const int row :
             mail_scroll.VisibleRows(static_cast<int>(gifts.size()), kMailRowHeight, kMailList.height)) {
            const NuvraGameMessage* gift = gifts[static_cast<std::size_t>(row)];
            if (GUI_MailRow(*gift, mail_scroll.RowTop(row, kMailRowHeight))) removed = gift;
        }
        std::vector<NuvraGameMessage>& messages = Messenger::game_messages;
        // `removed` points into the vector itself, so the difference is its index there, not among
        // the gifts: the third message gives 2. Erased after the loop, as it would shift the
        // messages that `gifts` points to.
        if (removed) messages.erase(messages.begin() + (removed - messages.data()));
    }
    if (!ReceiveMailResultStr.empty()) DrawResultPopup(ReceiveMailResultStr);
}

bool NuvraUI::GUI_MailRow(const NuvraGameMessage& message, float y) {
    gui::Texture({38, y, 564, 110}, Mail_Node_BG);
    gui::Texture({68, y + 20, 100, 72}, MailStateIcon);
    if (const auto sender = Messenger::game_friends.FindLeaderboardFriend(message.senderId)) {
        DrawProfilePicture({137, y + 53, 42, 42}, sender);
    }
    gui::Label({206, y + 10, 386, 34}, ShownName(message.senderNickname) + "님의 선물",
               kPanelText.Sized(20).Unwrapped().Verbatim());

    // The button is drawn in either case, and a press counts only while no other gift is being
    // accepted.
    if (gui::Button({266, y + 44, 140, 57}, "받기", kGreenButton.Sized(18)) && !isAccepting) {
        if (SupportObjManager::isMaxActive()) {
            Refuse("더 이상은 선물을 받을 수 없습니다.");
        } else {
            AcceptGameMessage(message);
        }
    }
    // `isAccepting` is tested first, so this button is neither drawn nor pressed during a request,
    // nor in the frame that starts one.
    return !isAccepting && gui::Button({425, y + 44, 109, 56}, "", RemoveButton);
}

void NuvraUI::AcceptGameMessage(const NuvraGameMessage& message) {
    isAccepting = true;
    Services::messenger->AcceptGameMessage(message.messageId,
                                           WhileAlive(std::bind_front(&NuvraUI::onAcceptGameMessageComplete, this)),
                                           WhileAlive(std::bind_front(&NuvraUI::onAcceptGameMessageError, this)));
}

void NuvraUI::onAcceptGameMessageComplete() {
    isAccepting = false;
    // The last free place may have been taken since the press.
    ReceiveMailResultStr = SupportObjManager::isMaxActive() ? "더 이상은 손가락을 가질 수 없습니다."
                                                            : "선물을 수락하였습니다!\n손가락이 활성화됩니다.";
    // Added after the text is chosen: this gift may itself take the last place, and would then be
    // reported as turned away.
    SupportObjManager::AddSupportObj(Clock::Now());
}

void NuvraUI::onAcceptGameMessageError(const std::string& status, const std::string& message) {
    isAccepting = false;
    // Closing restarts game time, which another page may have stopped since this screen was left.
    if (isOnUI()) SetMenuOff();
    ReceiveMailResultStr = fmt::format("메세지 수락을 실패하였습니다 : {}/{}", status, message);
}
