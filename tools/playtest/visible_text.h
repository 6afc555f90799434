#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"

/// A text that a player can see, and the box around its drawn glyphs in reference pixels.
struct VisibleText {
    std::string text;
    Rect box;
};

/// The texts that contain `part`, back to front. Those that are transparent, clipped away or wholly behind an
/// opaque picture are left out.
std::vector<VisibleText> FindVisibleTexts(const DrawList& list, std::string_view part = "");

/// One text a line, as "X Y W H", a tab and the text, with "\n" for a line break.
std::string Describe(const std::vector<VisibleText>& texts);
