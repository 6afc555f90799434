#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

/// How a text is set in its box. A text that does not fit is made smaller, down to half its size; what still
/// does not fit is clipped. Lines break at "\n", tabs jump to stops, and <color=#rrggbbaa>…</color> recolours.
struct TextStyle {
    /// The font size in reference pixels.
    float size = 25;
    Color color = kWhite;
    Vec2 align = kTopLeft;
    /// Whether long lines break between words.
    bool wrap = true;
    /// The colour of a rim around the glyphs, which keeps them readable over pictures.
    Color outline = kClear;
    /// Switch this off for text from outside, such as a nickname.
    bool color_tags = true;

    constexpr TextStyle Sized(float other) const { return {other, color, align, wrap, outline, color_tags}; }
    constexpr TextStyle Colored(Color other) const { return {size, other, align, wrap, outline, color_tags}; }
    constexpr TextStyle Aligned(Vec2 other) const { return {size, color, other, wrap, outline, color_tags}; }
    constexpr TextStyle Outlined(Color other) const { return {size, color, align, wrap, other, color_tags}; }
    constexpr TextStyle Unwrapped() const { return {size, color, align, false, outline, color_tags}; }
    constexpr TextStyle Verbatim() const { return {size, color, align, wrap, outline, false}; }
};
