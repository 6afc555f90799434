#pragma once

#include <string_view>

#include "mainscreen/ingame_ui.h"

// What the attendance calendar and the daily mission share: their frame, the gem balance and the two tabs.

/// Their content lies a little higher than that of the other pages.
inline constexpr Rect kDailyContent{0, 228, 640, 694};

void DrawDailyFrame(ingameUI& ui, std::string_view title);
