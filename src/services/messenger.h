#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/messenger_records.h"

/// The messenger platform: the login, friends, the leaderboard, messages and the player's stored data.
/// A call answers on a later frame through one of its two handlers, either of which may be empty.
/// A component wraps its handlers in WhileAlive.
class Messenger {
public:
    using Completion = std::function<void()>;
    using Error = std::function<void(const std::string& status, const std::string& message)>;
    using Metadata = std::map<std::string, std::string>;

    // The statuses that the game tells apart.
    static constexpr std::string_view kSignInFailed = "-13";
    static constexpr std::string_view kMessagesBlocked = "-16";
    static constexpr std::string_view kInvitationsBlocked = "-17";
    static constexpr std::string_view kDailyPostsUsedUp = "-20";
    static constexpr std::string_view kSentTooRecently = "-31";
    static constexpr std::string_view kDailyInvitationsUsedUp = "-32";
    static constexpr std::string_view kLoginCancelled = "-500";

    struct GameMessage {
        std::string receiver_id{};
        std::string template_id{};
        std::string text{};
        int heart = 0;
        std::string data{};
        Metadata metadata{};
    };

    struct Invitation {
        std::string receiver_id{};
        std::string template_id{};
        Metadata metadata{};
    };

    struct UserData {
        std::string public_data{};
        std::string private_data{};
    };

    virtual ~Messenger() = default;

    // The login. `on_tokens` runs whenever the stored login changes.
    virtual void Init(Completion done, Completion on_tokens) = 0;
    virtual void Authorized(std::function<void(bool authorized)> answer) = 0;
    virtual bool HasValidTokenCache() const = 0;
    virtual void Login(Completion done, Error failed) = 0;
    virtual void Logout(Completion done, Error failed) = 0;
    virtual void Unregister(Completion done, Error failed) = 0;
    virtual void DeleteUser(Completion done, Error failed) = 0;

    // Loads, which fill the records below.
    virtual void LoadFriends(Completion done, Error failed) = 0;
    virtual void LoadGameInfo(Completion done, Error failed) = 0;
    virtual void LoadGameUserInfo(Completion done, Error failed) = 0;
    virtual void LoadGameMessages(Completion done, Error failed) = 0;
    virtual void LoadLeaderboard(std::string_view key, Completion done, Error failed) = 0;
    virtual void LoadGameFriends(Completion done, Error failed) = 0;

    // Uploads.
    virtual void UpdateUser(int additional_hearts, UserData data, Completion done, Error failed) = 0;
    virtual void UseHeart(int count, Completion done, Error failed) = 0;
    virtual void UpdateResult(std::string_view key, int score, int exp, UserData data, Completion done,
                              Error failed) = 0;

    // Messages. Accepting one refreshes `game_messages`, and blocking them updates `user_info`.
    virtual void SendGameMessage(GameMessage message, Completion done, Error failed) = 0;
    virtual void SendInvitation(Invitation invitation, Completion done, Error failed) = 0;
    virtual void AcceptGameMessage(std::string message_id, Completion done, Error failed) = 0;
    virtual void BlockMessage(bool blocked, Completion done, Error failed) = 0;
    virtual void PostStory(std::string text, std::string picture_path, Completion done, Error failed) = 0;

    /// Shows the text in a dialog of the platform.
    virtual void ShowAlertMessage(std::string text) = 0;

    // The records. They are process-wide, like the managers that read them.
    static inline NuvraLocalUser local_user;
    static inline NuvraGameUserInfo user_info;
    static inline NuvraFriends friends;
    static inline NuvraGameFriends game_friends;
    static inline NuvraLeaderboards leaderboards;
    /// Oldest first. The game may drop one from this list; the platform keeps it.
    static inline std::vector<NuvraGameMessage> game_messages;
};
