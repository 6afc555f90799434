#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/theme.h"

class JsonValue;
struct NuvraPerson;

// What the lists of the social screen share. Names and item numbers come from other players, so nothing here
// trusts them.

inline constexpr Rect kFriendList{0, 192, 640, 750};
inline constexpr Rect kRankingList{0, 192, 640, 708};
inline constexpr Rect kWarList{0, 294, 640, 665};

inline constexpr float kRowHeight = 118;
inline constexpr float kMailRowHeight = 120;
inline constexpr float kWarRowHeight = 133;
inline constexpr float kFameRowHeight = 60;

inline constexpr TextStyle kRowText{
    .size = 30, .color = kDarkTextColor, .align = kMiddleLeft, .wrap = false, .color_tags = false};

inline const Picture kListPanel{"UI/row_0"};

/// A nickname on one line, and cut short where no row could show it.
std::string ShownName(std::string_view nickname);

/// "370층" for 37 levels.
std::string FloorsText(int levels);

/// The stripe of row `index` with its dotted line. The player's own row is yellow.
void DrawRowBackdrop(Rect row, int index, bool is_own = false);

/// A player's best potion and best wand. A number that is no item's draws nothing.
void DrawItems(Rect potion_box, int potion, Rect wand_box, int wand);

/// Fetches the picture the first time it is asked for, and draws it once it is there.
void DrawProfilePicture(Rect rect, const std::shared_ptr<NuvraPerson>& person);

/// A faint picture that keeps a list without rows from looking broken.
void DrawEmptyListMark(Rect list, const Picture& picture);

// The rows of the game server's lists.

bool IsOwnRow(const JsonValue& row);
/// A member as it is shown: like a nickname, and without double quotes.
std::string ShownMember(const JsonValue& row, std::string_view key);

/// Where a ranking row has its parts, measured from the row's top.
struct RankRowLayout {
    Rect potion;
    Rect wand;
    float largest_score_size;
};

/// The place, the nickname, the two items and the score, over a backdrop that is already drawn.
void DrawRankRow(const JsonValue& row, int index, float y, const RankRowLayout& layout, std::string_view score);
