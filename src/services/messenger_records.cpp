/*
 * Searches the loaded friends and scores by user id. Printing the leaderboards also has an effect:
 * it copies the building's scores into ScoreBoard and sorts them, and ScoreIndexOf searches that
 * copy, not the loaded map.
 */
#include "services/messenger_records.h"

#include <algorithm>

#include "engine/log.h"

std::shared_ptr<NuvraGameFriends::LeaderboardFriend> NuvraGameFriends::FindLeaderboardFriend(
    std::string_view user_id) const {
    const auto found = leaderboardFriends.find(user_id);
    return found == leaderboardFriends.end() ? nullptr : found->second;
}

// Points into the map, so unlike a leaderboard friend it must not be held across a reload.
const NuvraGameFriends::TalkFriend* NuvraGameFriends::FindTalkFriend(std::string_view user_id) const {
    const auto found = talkFriends.find(user_id);
    return found == talkFriends.end() ? nullptr : &found->second;
}

void NuvraGameFriends::printToConsole() const {
    Log::Write("Game friends : {} on the leaderboard, {} to invite", leaderboardFriends.size(), talkFriends.size());
}

void NuvraLeaderboards::printToConsole() {
    for (const auto& [key, scores] : leaderboards) {
        Log::Line("***********************************************");
        Log::Write("Leaderboard Key : {}", key);
        // If the building's key is not among the leaderboards, ScoreBoard keeps its former
        // content.
        if (key != kBuildKey) continue;

        ScoreBoard = scores;
        // Equal scores keep their loaded order: 50, 80, 50 becomes 80, the first 50, the second
        // 50.
        std::ranges::stable_sort(ScoreBoard, std::greater(), &Score::bestScore);
        Log::Write("Load ScoreBoard - Count : {}", ScoreBoard.size());
        if (!ScoreBoard.empty()) Log::Write("Load ScoreBoard - First Value : {}", ScoreBoard.front().bestScore);
    }
}

int NuvraLeaderboards::ScoreIndexOf(std::string_view user_id) const {
    const auto found = std::ranges::find(ScoreBoard, user_id, &Score::userId);
    return found == ScoreBoard.end() ? -1 : static_cast<int>(found - ScoreBoard.begin());
}
