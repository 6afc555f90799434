/*
 * Measures and rasterises single characters with SDL_ttf. Both jobs get their face from one shared
 * Typefaces object, which opens its fonts at the first use. Every request sets the size and
 * outline of the face anew, so a face is good only until the next request. Measurements are made
 * once for each character and kept as fractions, while rasterised glyphs are not kept.
 */
#include "engine/font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/files.h"
#include "engine/sdl.h"

namespace {

/// Large enough for whole pixels to be a fine measure.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, SdlDeleter<TTF_CloseFont>>;

class Typefaces {
public:
    static Typefaces& Get() {
        static Typefaces typefaces;
        return typefaces;
    }

    /// The face that has the character, set to this size and outline.
    TTF_Font* For(char32_t character, int size, int outline) {
        // A character that neither face has goes to the main one.
        const bool use_fallback =
            !TTF_GlyphIsProvided32(main_.get(), character) && TTF_GlyphIsProvided32(fallback_.get(), character);
        TTF_Font* face = use_fallback ? fallback_.get() : main_.get();
        TTF_SetFontOutline(face, outline);
        TTF_SetFontSize(face, size);
        return face;
    }

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };

    static Face Open(std::string_view name) {
        Face face(TTF_OpenFont(Files::AssetPath(name).c_str(), kMeasuringSize));
        if (!face) throw std::runtime_error(std::string("can't open the font: ") + TTF_GetError());
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        return face;
    }

    // Must stay the first member: SDL_ttf has to start before a face opens, and to quit after the
    // faces have closed.
    Library library_;
    Face main_ = Open("Font/main.ttf");
    Face fallback_ = Open("Font/fallback.ttf");
};

}  // namespace

const Font::Metrics& Font::MetricsOf(char32_t character) {
    // An unordered_map doesn't move its elements as it grows, so the returned references stay
    // good.
    static std::unordered_map<char32_t, Metrics> known;
    const auto [entry, is_new] = known.try_emplace(character);
    if (is_new) {
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        TTF_Font* face = Typefaces::Get().For(character, kMeasuringSize, 0);
        TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, &advance);
        const auto share = [](int pixels) { return static_cast<float>(pixels) / kMeasuringSize; };
        // SDL_ttf measures upwards from the baseline. A top of 700 and a bottom of -200 become y
        // -0.7 and height 0.9.
        entry->second = {share(advance), {share(left), share(-top), share(right - left), share(top - bottom)}};
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixel_size, int outline) {
    // The surface begins at the pen and at the font's ascent, or further out where the glyph reaches past them.
    int left = 0, top = 0;
    TTF_Font* face = Typefaces::Get().For(character, pixel_size, 0);
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 offset{static_cast<float>(std::min(left, 0) - outline),
                      static_cast<float>(-std::max(top, TTF_FontAscent(face)) - outline)};

    // Set after measuring, since `offset` adds the outline itself. With outline 2, left -3, top 40
    // and ascent 50 it is (-5, -52).
    if (outline > 0) TTF_SetFontOutline(face, outline);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    return {surface ? ImageOf(*surface) : Image(), offset};
}
