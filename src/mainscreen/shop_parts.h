#pragma once

#include <string>
#include <string_view>

#include "shell/theme.h"

// What the pages that sell things have in common.

/// A row of the potion shop, the character cards and the wand shop.
inline constexpr float kShopRowHeight = 254;
/// A row of the gem shop, the gift box and the offer list.
inline constexpr float kItemRowHeight = 190;

/// A line of text on a row.
inline constexpr TextStyle kShopText = kPanelText.Aligned(kTopLeft).Unwrapped();

/// A gem balance. The rim keeps it readable on the dark title band.
inline constexpr TextStyle kGemText{.size = 25, .color = kMagenta, .wrap = false, .outline = kWhite};

/// A button whose owner plays a sound of its own.
inline gui::ButtonStyle SilentButtonOf(const std::string& path) {
    gui::ButtonStyle style = ButtonStyleOf(path);
    style.sound = {};
    return style;
}

/// The portrait of character card 0 to 9.
const Picture& Menu2_Characters(int card);

/// The background of a row, whose colour alternates with `index`, and the dotted line at its foot.
void DrawRow(Rect rect, int index, bool with_separator, Color tint = kWhite);
void DrawSeparator(Rect row);

/// A line on a row of the gift box or the offer list, whose texts come from a server.
inline constexpr TextStyle kOfferText = kShopText.Sized(19).Verbatim();
/// What those rows share. True when the button is pressed.
bool DrawOffer(float y, const Picture& icon, std::string_view title, std::string_view line, std::string_view button);

/// "잼 : 1,234" at the left of the title band.
void DrawGemBalance(const TextStyle& style = kGemText);
/// The balance at the top right, for the pages under which the HUD hides its counters.
void DrawGemCounter(std::string_view text);

/// In low-quality mode the potion and wand shops show one row at a time, and these arrows turn to the others.
void RowArrows(int& row, int row_count);
