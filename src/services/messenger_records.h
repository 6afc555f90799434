#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/picture.h"

// What the messenger platform has told the game so far. Each load fills its record; a logout empties them all.

/// The signed-in player, known from the login on.
struct NuvraLocalUser {
    std::string userId;
};

/// The signed-in player's data in this game. The id is empty until it has been loaded.
struct NuvraGameUserInfo {
    std::string user_id;
    std::string nickname;
    bool message_blocked = false;
    /// The combined save string of the last logout.
    std::optional<std::string> privateData;
};

/// Someone with a name and a picture. They are shared, so one who is held outlives a reload of the lists.
struct NuvraPerson {
    std::string userId;
    std::string nickname;
    /// May be empty.
    std::string profileImageUrl;

    // The game's own: the picture once it has been fetched, and whether it has been asked for.
    Picture profileImage;
    bool isLoadImg = false;
};

struct NuvraFriends {
    struct Friend : NuvraPerson {
        bool messageBlocked = false;
    };

    /// Those who don't play yet, and those who do.
    std::vector<std::shared_ptr<Friend>> invitable;
    std::vector<std::shared_ptr<Friend>> playing;
};

struct NuvraGameFriends {
    /// A playing friend, or the player.
    struct LeaderboardFriend : NuvraPerson {
        /// Base64 of what they uploaded, which "#" and more may follow.
        std::optional<std::string> publicData;
    };

    /// A friend who can be invited.
    struct TalkFriend {
        bool supportedDevice = true;
    };

    /// Null for an unknown id.
    std::shared_ptr<LeaderboardFriend> FindLeaderboardFriend(std::string_view user_id) const;
    const TalkFriend* FindTalkFriend(std::string_view user_id) const;

    void printToConsole() const;

    std::map<std::string, std::shared_ptr<LeaderboardFriend>, std::less<>> leaderboardFriends;
    std::map<std::string, TalkFriend, std::less<>> talkFriends;
};

struct NuvraLeaderboards {
    struct Score {
        std::string userId;
        int bestScore = 0;
        int seasonScore = 0;
        int lastSeasonScore = 0;
    };

    /// The leaderboard of the building's floors.
    static constexpr std::string_view kBuildKey = "BUILD_1";

    /// Logs the leaderboards and rebuilds ScoreBoard.
    void printToConsole();
    /// The place on ScoreBoard from 0, or -1.
    int ScoreIndexOf(std::string_view user_id) const;

    std::map<std::string, std::vector<Score>, std::less<>> leaderboards;
    /// The building's leaderboard, best first.
    std::vector<Score> ScoreBoard;
};

struct NuvraGameMessage {
    std::string messageId;
    std::string senderId;
    std::string senderNickname;
    std::string data;
};
