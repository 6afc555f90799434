#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/date_time.h"

/// What the messenger's stand-in keeps of a player.
struct MessengerAccount {
    /// A missing file is a new account. So is a damaged one, of which a copy is kept.
    static MessengerAccount Read(const std::string& path);
    bool Write(const std::string& path) const;

    std::optional<std::string> public_data;
    std::optional<std::string> private_data;
    int hearts = 0;
    bool message_blocked = false;
    /// By leaderboard.
    std::map<std::string, int> best_scores;
    std::set<std::string> accepted_messages;

    // When each friend was last sent a gift or an invitation, and when each story was posted.
    std::map<std::string, DateTime> gifts;
    std::map<std::string, DateTime> invitations;
    std::vector<DateTime> stories;
};
