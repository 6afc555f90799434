#pragma once

#include <memory>

#include "engine/date_time.h"
#include "services/local/outages.h"
#include "services/local/stand_in.h"
#include "services/messenger.h"

class LocalDialogs;
struct MessengerAccount;
struct Roster;

enum class MessengerCall {
    Init,
    Authorized,
    Login,
    Logout,
    Unregister,
    DeleteUser,
    LoadFriends,
    LoadGameInfo,
    LoadGameUserInfo,
    LoadGameMessages,
    LoadLeaderboard,
    LoadGameFriends,
    UpdateUser,
    UseHeart,
    UpdateResult,
    SendGameMessage,
    SendInvitation,
    AcceptGameMessage,
    BlockMessage,
    PostStory,
};

/// A messenger platform with one account, which it keeps in the folder "messenger" of the data folder, and the
/// friends of assets/Text/roster.json. It holds the player to the platform's limits.
class LocalMessenger : public Messenger, public StandIn, public Outages<MessengerCall> {
public:
    /// While it is not `online`, every call that needs the platform's servers fails.
    LocalMessenger(LocalDialogs& dialogs, std::string user_id, bool online);
    ~LocalMessenger() override;

    void Init(Completion done, Completion on_tokens) override;
    void Authorized(std::function<void(bool authorized)> answer) override;
    bool HasValidTokenCache() const override { return signed_in_; }
    void Login(Completion done, Error failed) override;
    void Logout(Completion done, Error failed) override;
    void Unregister(Completion done, Error failed) override;
    void DeleteUser(Completion done, Error failed) override;

    void LoadFriends(Completion done, Error failed) override;
    void LoadGameInfo(Completion done, Error failed) override;
    void LoadGameUserInfo(Completion done, Error failed) override;
    void LoadGameMessages(Completion done, Error failed) override;
    void LoadLeaderboard(std::string_view key, Completion done, Error failed) override;
    void LoadGameFriends(Completion done, Error failed) override;

    void UpdateUser(int additional_hearts, UserData data, Completion done, Error failed) override;
    void UseHeart(int count, Completion done, Error failed) override;
    void UpdateResult(std::string_view key, int score, int exp, UserData data, Completion done, Error failed) override;

    void SendGameMessage(GameMessage message, Completion done, Error failed) override;
    void SendInvitation(Invitation invitation, Completion done, Error failed) override;
    void AcceptGameMessage(std::string message_id, Completion done, Error failed) override;
    void BlockMessage(bool blocked, Completion done, Error failed) override;
    void PostStory(std::string text, std::string picture_path, Completion done, Error failed) override;

    void ShowAlertMessage(std::string text) override;

    /// What the platform keeps of the player.
    MessengerAccount& Account() { return *account_; }

    /// What has been delivered in this run.
    std::vector<GameMessage> sent_messages;
    std::vector<Invitation> sent_invitations;

private:
    struct Refusal {
        std::string_view status;
        std::string_view message;
    };
    /// Nothing when all went well.
    using Outcome = std::optional<Refusal>;
    using SendTimes = std::map<std::string, DateTime>;

    static constexpr Refusal kStorageFailed{"-9", "데이터를 저장하지 못했습니다."};

    /// Does the work on the next frame and answers with its outcome, unless the call is refused before.
    void Serve(MessengerCall call, Completion done, Error failed, std::function<Outcome()> work);
    /// The same for a load, whose work can't fail.
    void Fill(MessengerCall call, Completion done, Error failed, std::function<void()> fill);
    Outcome Admit(MessengerCall call) const;
    /// Changes the account, unless the change can't be kept on disk.
    Outcome Store(const std::function<void(MessengerAccount&)>& change);
    Outcome SetSignedIn(bool signed_in);
    /// Notes a message to a friend in `sent`, if the friend takes it and has not had one too recently.
    Outcome Deliver(const std::string& receiver_id, SendTimes MessengerAccount::*sent, double days_between);
    void ListMessages() const;
    std::string AccountFolder() const;
    std::string AccountPath() const { return AccountFolder() + "/account.json"; }

    LocalDialogs& dialogs_;
    std::string user_id_;
    bool online_;
    bool signed_in_ = false;
    Completion on_tokens_;
    std::unique_ptr<MessengerAccount> account_;
    std::unique_ptr<const Roster> roster_;
};
