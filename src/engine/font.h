#pragma once

#include "engine/geometry.h"
#include "engine/image.h"

/// The game's one typeface, with a second behind it for the rare syllables that it lacks.
class Font {
public:
    /// Fractions of the font size, with y down from the baseline.
    struct Metrics {
        float advance = 0;
        Rect ink{};
    };

    /// White pixels, and where their top left corner lies from the pen on the baseline.
    struct Glyph {
        Image image;
        Vec2 offset{};
    };

    /// The same at every size, so that a text breaks at the same words on every screen.
    static const Metrics& MetricsOf(char32_t character);

    /// With an `outline`, the rim of that many pixels around the glyph.
    static Glyph Rasterise(char32_t character, int pixel_size, int outline);
};
