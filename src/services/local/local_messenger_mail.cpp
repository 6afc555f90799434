// Gifts, invitations and stories, and the platform's limits on them.

#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/files.h"
#include "services/local/local_messenger.h"
#include "services/local/messenger_account.h"
#include "services/local/roster.h"

namespace {

// The two gaps run from the last send to the same friend, not by calendar day: a gift sent at
// 18:00 can be followed by another from 18:00 the next day.
constexpr double kDaysBetweenGifts = 1;
constexpr double kDaysBetweenInvitations = 31;
// The two daily limits go by calendar date, so what was sent at 23:59 no longer counts at 00:00.
constexpr int kInvitationsPerDay = 30;
constexpr std::size_t kStoriesPerDay = 10;

bool IsToday(DateTime time) {
    return time.Date() == Clock::Now().Date();
}

}  // namespace

void LocalMessenger::LoadGameMessages(Completion done, Error failed) {
    Fill(MessengerCall::LoadGameMessages, std::move(done), std::move(failed), [this] { ListMessages(); });
}

void LocalMessenger::SendGameMessage(GameMessage message, Completion done, Error failed) {
    Serve(MessengerCall::SendGameMessage, std::move(done), std::move(failed), [=, this] {
        const Outcome refusal = Deliver(message.receiver_id, &MessengerAccount::gifts, kDaysBetweenGifts);
        // Only messages that Deliver accepted and stored are listed as sent.
        if (!refusal) sent_messages.push_back(message);
        return refusal;
    });
}

void LocalMessenger::SendInvitation(Invitation invitation, Completion done, Error failed) {
    Serve(MessengerCall::SendInvitation, std::move(done), std::move(failed), [=, this]() -> Outcome {
        const auto sent_today = [](const auto& entry) { return IsToday(entry.second); };
        // The map holds one time per friend, and the 31-day gap keeps a friend from being invited
        // twice in a day, so the entries of today are today's invitations. With 30 of them the
        // next is refused, before the receiver is even looked up.
        if (std::ranges::count_if(account_->invitations, sent_today) >= kInvitationsPerDay) {
            return Refusal{kDailyInvitationsUsedUp, "오늘은 더 초대할 수 없습니다."};
        }
        const Outcome refusal =
            Deliver(invitation.receiver_id, &MessengerAccount::invitations, kDaysBetweenInvitations);
        if (!refusal) sent_invitations.push_back(invitation);
        return refusal;
    });
}

void LocalMessenger::AcceptGameMessage(std::string message_id, Completion done, Error failed) {
    Serve(MessengerCall::AcceptGameMessage, std::move(done), std::move(failed), [=, this]() -> Outcome {
        // A message accepted earlier gets the same refusal as an unknown id, so accepting it twice
        // fails the second time.
        if (account_->accepted_messages.contains(message_id) ||
            std::ranges::count(roster_->messages, message_id, &NuvraGameMessage::messageId) == 0) {
            return Refusal{"-12", "없는 메세지입니다."};
        }
        const Outcome refusal = Store([&](MessengerAccount& account) { account.accepted_messages.insert(message_id); });
        // Runs after Store, so an accepted message leaves the list at once; if storing failed, it
        // stays listed.
        ListMessages();
        return refusal;
    });
}

void LocalMessenger::BlockMessage(bool blocked, Completion done, Error failed) {
    Serve(MessengerCall::BlockMessage, std::move(done), std::move(failed), [=, this] {
        const Outcome refusal = Store([&](MessengerAccount& account) { account.message_blocked = blocked; });
        // Takes the account's value and not the requested one, so a failed store leaves the old
        // setting visible.
        user_info.message_blocked = account_->message_blocked;
        return refusal;
    });
}

void LocalMessenger::PostStory(std::string text, std::string picture_path, Completion done, Error failed) {
    Serve(MessengerCall::PostStory, std::move(done), std::move(failed), [=, this]() -> Outcome {
        // Once older posts are dropped, the size of the list is today's count. Their picture and
        // text files stay.
        std::erase_if(account_->stories, std::not_fn(IsToday));
        if (account_->stories.size() >= kStoriesPerDay)
            return Refusal{kDailyPostsUsedUp, "오늘은 더 올릴 수 없습니다."};
        const auto picture = Files::Read(picture_path);
        if (!picture) return Refusal{"-2", "사진을 읽을 수 없습니다."};

        // The running number keeps posts of the same second apart: with two stories today, the
        // third ends in "-3".
        const std::string post = fmt::format("{}/stories/{}-{}", AccountFolder(),
                                             Clock::Now().Format("yyyyMMdd-HHmmss"), account_->stories.size() + 1);
        // Both files are written before the post is counted, so a failure here uses up none of the
        // day's ten.
        if (!Files::Write(post + ".png", *picture) || !Files::Write(post + ".txt", text)) return kStorageFailed;
        return Store([](MessengerAccount& account) { account.stories.push_back(Clock::Now()); });
    });
}

// The member pointer picks the account's gifts or invitations, so both share these checks. The
// first that fails decides the answer: not a friend, blocked, device, then time.
LocalMessenger::Outcome LocalMessenger::Deliver(const std::string& receiver_id, SendTimes MessengerAccount::*sent,
                                                double days_between) {
    const Roster::Entry* receiver = roster_->Find(receiver_id);
    if (!receiver) return Refusal{"-11", "친구가 아닙니다."};
    if (receiver->blocks_messages) return Refusal{kMessagesBlocked, "메세지를 차단한 친구입니다."};
    if (!receiver->supported_device) return Refusal{"-14", "지원하지 않는 기기입니다."};

    const SendTimes& earlier = (*account_).*sent;
    // The lookup with at throws for a missing id, so contains has to come first. An invitation
    // sent on 1 March at 09:00 blocks the next until 1 April at 09:00.
    if (earlier.contains(receiver_id) && Clock::Now() < earlier.at(receiver_id).AddDays(days_between)) {
        return Refusal{kSentTooRecently, "아직 다시 보낼 수 없습니다."};
    }
    // Writes to the copy that Store passes in, and replaces the friend's earlier time.
    return Store([&](MessengerAccount& account) { (account.*sent)[receiver_id] = Clock::Now(); });
}

void LocalMessenger::ListMessages() const {
    // Each call starts from the whole roster and removes what was accepted, so repeating it is
    // harmless. The list is static, which lets a const method refill it.
    game_messages = roster_->messages;
    std::erase_if(game_messages, [this](const NuvraGameMessage& message) {
        return account_->accepted_messages.contains(message.messageId);
    });
}
