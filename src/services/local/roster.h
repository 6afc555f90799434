#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/messenger_records.h"

/// The sample people of the messenger's stand-in, from assets/Text/roster.json.
struct Roster {
    struct Entry {
        NuvraPerson person;
        bool plays = false;
        bool blocks_messages = false;
        bool supported_device = true;
        int score = 0;
        std::string public_data;
    };

    static Roster Read();

    /// Null for a stranger.
    const Entry* Find(std::string_view user_id) const;

    std::string own_nickname;
    std::vector<Entry> friends;
    /// The messages that wait for a new account.
    std::vector<NuvraGameMessage> messages;
};
