#pragma once

#include <string>
#include <string_view>

#include "shell/theme.h"

// The small popups of the friend tabs. They shade the screen but leave the tab bar and the exit button live.

inline constexpr Rect kSmallPopup{126.5f, 444, 387, 248};
inline constexpr Rect kTallPopup{126.5f, 394, 387, 348};

enum class Answer { None, Yes, No };

/// Without buttons.
void DrawWaitPopup(Rect frame, std::string_view text);
/// With "예" and "아니오".
Answer DrawQuestionPopup(Rect frame, std::string_view text);
/// Shows `result` with "확인", which empties it.
void DrawResultPopup(std::string& result);
