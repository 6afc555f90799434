#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text_style.h"

/// A text set in a box, in the box's coordinates.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        /// On the baseline.
        Vec2 pen{};
        Color color{};
    };

    /// Only those that leave ink.
    std::vector<Glyph> glyphs;
    /// The style's font size, or less where the text had to shrink.
    float size = 0;
    /// Around the lines, and around their ink.
    Rect block{};
    Rect ink{};
    /// It did not fit even at the smallest size, and is to be clipped to the box.
    bool overflows = false;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box);

/// The size that a text takes unshrunk, wrapped at `width` if its style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 1e6f);

/// The text as the player reads it: without its colour tags.
std::string ReadableText(std::string_view text, const TextStyle& style);
