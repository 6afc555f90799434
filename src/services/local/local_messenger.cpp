// The login, the loads and the uploads. Messages and stories are in local_messenger_mail.cpp.

#include "services/local/local_messenger.h"

#include <filesystem>

#include "engine/crypto.h"
#include "engine/files.h"
#include "services/local/local_dialogs.h"
#include "services/local/messenger_account.h"
#include "services/local/roster.h"

namespace {

// UpdateUser cuts the balance to this both before and after it adds hearts.
constexpr int kMostHearts = 9999;

/// It holds the id of the account that is signed in.
std::string TokenPath() {
    return Files::DataFolder() + "/messenger/login";
}

// These records are static members of Messenger and not part of one object, so the constructor
// empties what an earlier instance may have left.
void ClearRecords() {
    Messenger::local_user = {};
    Messenger::user_info = {};
    Messenger::friends = {};
    Messenger::game_friends = {};
    Messenger::leaderboards = {};
    Messenger::game_messages.clear();
}

}  // namespace

// Members are initialized in the order of their declaration, and user_id_ has to precede
// signed_in_ and account_, which both read it. The login holds only if the stored id equals this
// user's, so a missing token or another user's starts signed out.
LocalMessenger::LocalMessenger(LocalDialogs& dialogs, std::string user_id, bool online)
    : dialogs_(dialogs),
      user_id_(std::move(user_id)),
      online_(online),
      signed_in_(Files::Read(TokenPath()) == user_id_),
      account_(std::make_unique<MessengerAccount>(MessengerAccount::Read(AccountPath()))),
      roster_(std::make_unique<Roster>(Roster::Read())) {
    ClearRecords();
    if (signed_in_) local_user.userId = user_id_;
}

// Defined here because the unique_ptr members need the complete MessengerAccount and Roster to
// delete them, and the header only declares those.
LocalMessenger::~LocalMessenger() = default;

void LocalMessenger::Init(Completion done, Completion on_tokens) {
    // Kept beyond this call and even during an outage, since SetSignedIn calls it after each
    // change of the login.
    on_tokens_ = std::move(on_tokens);
    // There is no failure callback here, so an outage of either kind leaves done uncalled.
    if (!Receive(MessengerCall::Init)) Later(std::move(done));
}

void LocalMessenger::Authorized(std::function<void(bool authorized)> answer) {
    const std::optional<Outage> outage = Receive(MessengerCall::Authorized);
    // An outage without a status gives no answer at all, while one with a status answers false
    // even for a signed-in player.
    if (outage && !outage->status) return;
    Later([answer = std::move(answer), authorized = signed_in_ && !outage] { answer(authorized); });
}

void LocalMessenger::Login(Completion done, Error failed) {
    Serve(MessengerCall::Login, std::move(done), std::move(failed), [this] { return SetSignedIn(true); });
}

void LocalMessenger::Logout(Completion done, Error failed) {
    Serve(MessengerCall::Logout, std::move(done), std::move(failed), [this] { return SetSignedIn(false); });
}

/// The game also unregisters after a failed sign-in, so the account's data outlives this.
void LocalMessenger::Unregister(Completion done, Error failed) {
    Serve(MessengerCall::Unregister, std::move(done), std::move(failed), [this] { return SetSignedIn(false); });
}

void LocalMessenger::DeleteUser(Completion done, Error failed) {
    Serve(MessengerCall::DeleteUser, std::move(done), std::move(failed), [this]() -> Outcome {
        std::error_code error;
        // With an error_code this doesn't throw, and a folder that doesn't exist is no error. The
        // account in memory is reset only after the files are gone. The login token lies outside
        // this folder, so the player stays signed in.
        std::filesystem::remove_all(AccountFolder(), error);
        if (error) return kStorageFailed;
        *account_ = {};
        return {};
    });
}

void LocalMessenger::LoadFriends(Completion done, Error failed) {
    Fill(MessengerCall::LoadFriends, std::move(done), std::move(failed), [this] {
        // Starting from empty keeps a second load from listing friends twice.
        friends = {};
        for (const Roster::Entry& entry : roster_->friends) {
            (entry.plays ? friends.playing : friends.invitable)
                .push_back(
                    std::make_shared<NuvraFriends::Friend>(NuvraFriends::Friend{entry.person, entry.blocks_messages}));
        }
    });
}

/// The game reads nothing of its own description.
void LocalMessenger::LoadGameInfo(Completion done, Error failed) {
    Fill(MessengerCall::LoadGameInfo, std::move(done), std::move(failed), [] {});
}

void LocalMessenger::LoadGameUserInfo(Completion done, Error failed) {
    Fill(MessengerCall::LoadGameUserInfo, std::move(done), std::move(failed), [this] {
        user_info = {user_id_, roster_->own_nickname, account_->message_blocked, account_->private_data};
    });
}

void LocalMessenger::LoadLeaderboard(std::string_view key, Completion done, Error failed) {
    // The key is copied into the lambda, because the caller's string_view may no longer be valid
    // when the work runs.
    Fill(MessengerCall::LoadLeaderboard, std::move(done), std::move(failed), [this, key = std::string(key)] {
        auto& scores = leaderboards.leaderboards[key];
        scores.clear();
        for (const Roster::Entry& entry : roster_->friends) {
            if (entry.plays) scores.push_back({entry.person.userId, entry.score, entry.score});
        }
        // A key without a score gets 0, so the player is on every board that is loaded. The list
        // follows the roster with the player last; it is not sorted by score.
        const int own = account_->best_scores[key];
        scores.push_back({user_id_, own, own});
    });
}

void LocalMessenger::LoadGameFriends(Completion done, Error failed) {
    Fill(MessengerCall::LoadGameFriends, std::move(done), std::move(failed), [this] {
        const auto add_player = [](const NuvraPerson& person, const std::string& public_data) {
            NuvraGameFriends::LeaderboardFriend record{person};
            if (!public_data.empty()) record.publicData = Base64Encode(public_data);
            game_friends.leaderboardFriends[person.userId] = std::make_shared<decltype(record)>(record);
        };
        game_friends = {};
        // The player is entered among the game's friends too, with the public data last stored.
        add_player({.userId = user_id_, .nickname = roster_->own_nickname}, account_->public_data.value_or(""));
        for (const Roster::Entry& entry : roster_->friends) {
            if (entry.plays) {
                add_player(entry.person, entry.public_data);
            } else {
                game_friends.talkFriends[entry.person.userId] = {entry.supported_device};
            }
        }
    });
}

void LocalMessenger::UpdateUser(int additional_hearts, UserData data, Completion done, Error failed) {
    Serve(MessengerCall::UpdateUser, std::move(done), std::move(failed), [=, this] {
        return Store([&](MessengerAccount& account) {
            // The balance is capped before the addition and the sum after it: 9990 and 20 more
            // give 9999, and a stored 12000 with -1 gives 9998.
            account.hearts = std::min(std::min(account.hearts, kMostHearts) + additional_hearts, kMostHearts);
            account.public_data = data.public_data;
            account.private_data = data.private_data;
        });
    });
}

void LocalMessenger::UseHeart(int count, Completion done, Error failed) {
    Serve(MessengerCall::UseHeart, std::move(done), std::move(failed), [=, this]() -> Outcome {
        // Checked when the work runs and not when the call is made. Of two calls for 3 hearts with
        // 5 in stock, the first leaves 2 and the second is refused.
        if (account_->hearts < count) return Refusal{"-19", "하트가 부족합니다."};
        return Store([&](MessengerAccount& account) { account.hearts -= count; });
    });
}

void LocalMessenger::UpdateResult(std::string_view key, int score, int /*exp*/, UserData data, Completion done,
                                  Error failed) {
    Serve(MessengerCall::UpdateResult, std::move(done), std::move(failed), [=, this, key = std::string(key)] {
        return Store([&](MessengerAccount& account) {
            // A lower score leaves the best one: 300 after 500 keeps 500. The user data below is
            // replaced either way.
            account.best_scores[key] = std::max(account.best_scores[key], score);
            account.public_data = data.public_data;
            account.private_data = data.private_data;
        });
    });
}

void LocalMessenger::ShowAlertMessage(std::string text) {
    dialogs_.Show({.title = "누브라톡", .text = std::move(text)});
}

void LocalMessenger::Serve(MessengerCall call, Completion done, Error failed, std::function<Outcome()> work) {
    const std::optional<Outage> outage = Receive(call);
    // A silent outage never reaches the work; the failure arrives through AfterSilence.
    if (outage && !outage->status) {
        if (failed) AfterSilence(std::bind_front(failed, "-1", "서버가 응답하지 않습니다."));
        return;
    }

    Later([=, this] {
        // An outage's status comes before Admit's checks, and the work runs only if neither
        // refuses. The outage is captured by value, so the status that the refusal views still
        // exists when failed gets its copy.
        Outcome refusal = outage ? Refusal{*outage->status, "요청을 처리하지 못했습니다."} : Admit(call);
        if (!refusal) refusal = work();
        if (refusal && failed) failed(std::string(refusal->status), std::string(refusal->message));
        if (!refusal && done) done();
    });
}

void LocalMessenger::Fill(MessengerCall call, Completion done, Error failed, std::function<void()> fill) {
    // The empty Outcome means success, so a load still passes the outage and admission checks but
    // can't fail in its own work.
    Serve(call, std::move(done), std::move(failed), [fill = std::move(fill)] {
        fill();
        return Outcome();
    });
}

LocalMessenger::Outcome LocalMessenger::Admit(MessengerCall call) const {
    // The order decides the answer: a signed-out player who is offline gets -1, not -400. Login is
    // the one call admitted while signed out.
    if (!online_) return Refusal{"-1", "네트워크에 연결되어 있지 않습니다."};
    if (!signed_in_ && call != MessengerCall::Login) return Refusal{"-400", "로그인이 필요합니다."};
    return {};
}

LocalMessenger::Outcome LocalMessenger::Store(const std::function<void(MessengerAccount&)>& change) {
    // The change is made to a copy that replaces the account only once it is written, so a failed
    // write leaves the account in memory as it was.
    MessengerAccount changed = *account_;
    change(changed);
    if (!changed.Write(AccountPath())) return kStorageFailed;
    *account_ = std::move(changed);
    return {};
}

LocalMessenger::Outcome LocalMessenger::SetSignedIn(bool signed_in) {
    // Repeating the current state succeeds without touching the token or calling on_tokens_.
    if (signed_in == signed_in_) return {};
    if (signed_in) {
        // A login that can't be stored still holds for this run.
        Files::Write(TokenPath(), user_id_);
        // Set at once, so the done of Login already finds the user id.
        local_user.userId = user_id_;
    } else {
        Files::Remove(TokenPath());
    }
    signed_in_ = signed_in;
    // on_tokens_ runs before the records are cleared, so it can still read them after a logout.
    // The state is read when this task runs, so a new login made before then keeps the records.
    Later([this] {
        if (on_tokens_) on_tokens_();
        if (!signed_in_) ClearRecords();
    });
    return {};
}

std::string LocalMessenger::AccountFolder() const {
    return Files::DataFolder() + "/messenger/account-" + user_id_;
}
