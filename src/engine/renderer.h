#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/bounded_cache.h"
#include "engine/changes.h"
#include "engine/coverage.h"
#include "engine/draw_list.h"
#include "engine/font.h"
#include "engine/sdl.h"
#include "engine/strokes.h"

/// Plays a draw list back on the Screen. For the engine's own source files only.
/// Pictures and single glyphs become textures on first use, in bounded caches.
///
/// It draws sparingly: what opaque pictures in front hide is left out. Without a graphics card, SDL scales and turns
/// a picture anew at every draw; there a picture that is wanted at the same size, or turned to the same angle, in two
/// frames running is kept scaled or turned among the copies, and from then on only copied. On a surface that keeps its
/// pixels from frame to frame, the renderer keeps the pictures' pixels in memory, turns and blends most copies itself,
/// and draws again only what changed since the frame before.
class Renderer {
public:
    /// `kPlain` draws every item in full as it comes, to compare and to measure the sparing way against.
    enum class Way { kSparing, kPlain };

    explicit Renderer(SdlRenderer renderer, Way way = Way::kSparing);

    /// Draws the Screen that many pixels below the top of the target, and fills what is around its column. A software
    /// renderer may be given the surface that it draws on; where its pixels are ARGB8888, or the same with no opacity,
    /// the sparing way then turns and blends some copies itself, as SDL would but sooner, and leaves alone what shows
    /// as it did in the frame before. It must be given it at every frame or at none, and nothing else may draw on it.
    void Draw(const DrawList& list, int top = 0, SDL_Surface* surface = nullptr);

    /// The next frame is drawn whole, as when the surface's pixels were lost.
    void Forget() { changes_.Forget(); }

    /// In bytes, what the copies that it keeps of pictures, scaled or turned, take.
    std::size_t CopiesHeld() const { return copies_.Cost(); }

    SDL_Renderer* Target() const { return renderer_.get(); }

private:
    /// A texture of the renderer, or pixels in memory that are copied onto its surface without it.
    struct Texture {
        /// What holds the pixels where the surface does not, which must outlast it.
        std::shared_ptr<void> memory;
        SdlTexture handle;
        SdlSurface pixels;
        Vec2 size{};
        /// Where its corner lies from a glyph's pen, or, for a kept copy, from the corner where its picture lands.
        Vec2 offset{};
        /// The largest part found to be wholly opaque, in its own pixels.
        SDL_Rect opaque{};
        /// Of pixels in memory, the smallest part outside which all are wholly clear, where that is known; and
        /// whether each row is of one colour, as in a backdrop that fades from top to bottom.
        std::optional<SDL_Rect> inked;
        bool rows_alike = false;

        explicit operator bool() const { return handle || pixels; }
        bool IsOpaque() const { return opaque.w > 0 && opaque.w == size.x && opaque.h == size.y; }
        std::size_t Cost() const { return 256 + 4 * static_cast<std::size_t>(size.x * size.y); }
    };

    /// A picture at the level of detail at which it is shown. Its pixels are decoded only when they must be.
    struct Source {
        const Picture& picture;
        std::uint64_t key;
        int level;
    };

    /// Where a copy lands on the Screen.
    struct Landing {
        Rect shown;
        SDL_Rect to;
        int flip;
    };

    /// How a picture is kept scaled or turned as it lands.
    struct KeptCopy {
        std::uint64_t key;
        SDL_Rect from;
        Landing landing;
        float degrees;
    };

    /// How an item is drawn, as far as it tells which pixels change: by bit, which of its parts are copied from a
    /// picture kept scaled or turned; and whether SDL scales or turns something of it as a whole, so that it is drawn
    /// whole.
    struct Manner {
        std::uint64_t kept = 0;
        bool whole = false;
    };

    /// Of a row of a picture, its longest run of wholly opaque pixels, from the first up to past the last.
    struct OpaqueRun {
        std::uint16_t first = 0, end = 0;
    };
    /// What is known of a picture's pixels without its texture, which the cache may have dropped.
    struct Opacity {
        Vec2 size;
        SDL_Rect opaque;
        /// By row, where the largest opaque part leaves out some of what is opaque and the picture is large enough
        /// for that to tell.
        std::vector<OpaqueRun> rows;
    };

    /// The texture, with what is told of its pixels in memory: what of them has any ink, and whether each row is of
    /// one colour.
    static Texture Surveyed(Texture texture);
    /// A surveyed copy whose corner lies at `offset`, cut down to what has ink: the clear rest would be left out of
    /// every copy of it anyway, and a turned banknote's copy is then half as large.
    static Texture InkOnly(Texture texture, SDL_Point offset);
    /// Of each row of the image, its longest run of wholly opaque pixels; none where the part `inside` that is wholly
    /// opaque holds every opaque pixel of each row, as where the image is opaque all over, or where the image is too
    /// small for its outline to cover blocks that the part does not.
    static std::vector<OpaqueRun> OpaqueRuns(const Image& image, const SDL_Rect& inside);
    Texture Upload(Image image) const;
    SdlTexture TextureFrom(const void* pixels, int width, int height, int pitch) const;
    /// The texture that SDL draws the picture from, made of its pixels in memory where it has none; `key` names them.
    SDL_Texture* HandleOf(const Texture& texture, std::uint64_t key);
    Source SourceOf(const Picture& picture, Vec2 shown_size) const;
    const Texture& TextureOf(const Source& source);
    const Texture& TextureOf(char32_t character, int pixel_size, int outline);

    bool Clip(Rect clip);
    void UseClip(const SDL_Rect& clip);
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);

    /// Front to back: the part of each item that nothing opaque in front of it hides.
    void FindVisibleParts(const DrawList& list);
    void CoverOpaquePart(const DrawItem& item);
    /// Row by row of blocks, what every row of a picture's pixels that the blocks sample has opaque, which follows an
    /// outline that one box can't, as the hill's top or a cloud's does: of the picture landing upright at `to`, scaled
    /// by `scale`, sampled up to `margin` pixels of the Screen away and turned by `degrees` about its centre.
    void CoverOpaqueRows(const std::vector<OpaqueRun>& rows, const SDL_Rect& to, Vec2 scale, float margin,
                         float degrees, const SDL_Rect& clip);
    /// Covers what lies `upright` of the picture landing at `to` once it is turned by `degrees` about its centre.
    void CoverTurned(const SDL_Rect& to, const Rect& upright, float degrees, const SDL_Rect& clip);

    /// `slice` is the number of the part of a picture with a border.
    void CopyPicture(const Source& source, std::size_t slice, Rect box, const Transform& transform, Color tint);
    /// How the picture would be kept as it lands, where it can be: not where it is copied one to one already.
    std::optional<KeptCopy> KeptCopyOf(const Source& source, std::size_t slice, const Landing& landing, float degrees,
                                       const SDL_Rect& clip) const;
    /// The picture kept scaled or turned as it lands, when it was wanted so in the frame before too.
    const Texture* Transformed(const Source& source, std::size_t slice, const Landing& landing, float degrees);
    Manner MannerOf(const DrawItem& item) const;
    /// Where only what changed is drawn: what must be drawn whole is drawn whole, and what is drawn whole changes.
    void SpreadOverWholeItems(const DrawList& list);
    void Clear();
    /// Draws the strokes so far, and frees the room for copies scaled for this frame only.
    void DrawStrokes();
    Texture MakeTransformed(const Texture& texture, std::uint64_t key, SDL_Rect from, const Landing& landing,
                            float degrees);
    /// `key` names the texture's pixels, or is 0 for a glyph, which is always copied one to one.
    void CopyTexture(const Texture& texture, SDL_Rect from, Rect box, const Transform& transform, Color tint,
                     std::uint64_t key = 0);
    /// Calls `draw` once for each part of the item that may show and must be drawn, with the clip cut to it.
    void InEachPart(const auto& draw);
    /// Pixels in memory, and the part of them meant.
    struct Pixels {
        SDL_Surface* surface = nullptr;
        SDL_Rect part{};
        /// What of them has any ink, where that is known.
        std::optional<SDL_Rect> inked;
    };
    /// The part `from` of the texture's pixels in memory, scaled to `size` as SDL scales; none where it has no pixels
    /// there. A scaled copy that was wanted in the frame before too may be kept among the copies; another lasts until
    /// the frame has been drawn. One `for_strokes` may be scaled only as the strokes are drawn.
    Pixels InMemory(std::uint64_t key, const Texture& texture, SDL_Rect from, SDL_Point size, bool may_keep = true,
                    bool for_strokes = false);
    bool ShowsOnlyOpaque(const Texture& texture, SDL_Rect from, SDL_Rect to) const;
    /// Copies the part of the pixels with its corner at `corner` on the surface; `opaque` is what is wholly opaque.
    void BlitPixels(SDL_Surface& pixels, const SDL_Rect& part, SDL_Point corner, Color tint, bool solid,
                    const SDL_Rect& opaque, bool rows_alike = false);
    /// The clip in use, in pixels of the surface.
    SDL_Rect SurfaceClip() const;
    /// The size of what SDL draws on.
    SDL_Point TargetSize() const;
    /// What SDL's software renderer scales of an upright copy, and to what, before it blends it, in pixels of what it
    /// draws on.
    struct ScaledPart {
        SDL_Rect from, to;
    };
    /// Of the part `from` of pixels of `size`, copied to `to` under `clip`, both on the Screen: where the copy reaches
    /// past what SDL draws on, the whole, to be cut to the clip as it is blended; otherwise the part that the clip, cut
    /// to the Screen, lets through, its edges taken back to the source and both rounded to the nearest whole pixel.
    /// None where nothing would land.
    std::optional<ScaledPart> ScaledAsSdlScales(const SDL_Rect& from, SDL_Point size, const SDL_Rect& to,
                                                const SDL_Rect& clip) const;
    void Blit(const Texture& texture, std::uint64_t key, const SDL_Rect* from, const SDL_FRect& place, double degrees,
              int flip, Color tint, bool solid);

    SdlRenderer renderer_;
    Way way_;
    SDL_Surface* surface_ = nullptr;
    int top_ = 0;
    bool has_graphics_card_ = false;
    /// Pictures as decoded, which takes long to do again, apart from the copies made of them, which come and go.
    BoundedCache<Texture> pictures_{std::size_t{32} << 20};
    /// A fever's frame uses some 38 MB of copies, and its banknotes kept turned at each angle of their swing 10 MB
    /// more, from which the falling ones are copied rather than turned anew.
    BoundedCache<Texture> copies_{std::size_t{56} << 20};
    BoundedCache<Texture> glyphs_{std::size_t{8} << 20};
    /// Glyphs as rasterised, for texts that are made into one picture, as a turned one is: one whose colour changes,
    /// as the fever's label does ten times a second, is made again from them.
    struct Rasterised {
        Font::Glyph glyph;
        std::size_t Cost() const {
            return 256 +
                   4 * static_cast<std::size_t>(glyph.image.Width()) * static_cast<std::size_t>(glyph.image.Height());
        }
    };
    BoundedCache<Rasterised> rasterised_{std::size_t{4} << 20};
    std::unordered_map<std::uint64_t, Opacity> opacity_;
    /// On a surface of its own, what is drawn there, which is drawn once the list has been gone through or the room
    /// for copies scaled for this frame only is full; those copies, and their room and how much of it they take.
    Strokes strokes_;
    std::vector<SdlSurface> scaled_once_;
    std::vector<std::uint32_t> scaled_once_room_;
    std::size_t scaled_once_used_ = 0;
    /// Keys of scaled and turned pictures that were asked for but not kept, in this frame and the one before.
    std::unordered_set<std::uint64_t> wanted_;
    std::unordered_set<std::uint64_t> wanted_before_;

    Coverage coverage_;
    /// By item: what may show of it, in pixels of the Screen.
    std::vector<Coverage::Bands> visible_;
    SDL_Rect item_clip_{};
    /// What of the item being drawn may show and must be drawn.
    std::vector<SDL_Rect> parts_;
    SDL_Rect clip_in_use_{};

    /// On a surface of its own, what changed since the frame before, and the surface and place it was drawn at.
    Changes changes_;
    std::array<std::intptr_t, 6> drawn_on_{};
    /// By item, where only what changed is drawn: those that are drawn whole, and the pixels that they may touch.
    std::vector<std::uint8_t> whole_;
    std::vector<SDL_Rect> reach_;
    /// Whether the item being drawn may be drawn whole, within its clip, rather than only its parts.
    bool drawn_whole_ = true;
    /// Of large turned pictures, by item, the number of the blocks that what lies in front covers, as taken from the
    /// coverage on the way to it, or -1; those blocks; and those of the item being drawn.
    std::vector<int> hidden_of_;
    std::vector<std::vector<std::uint8_t>> hidden_;
    std::size_t hidden_taken_ = 0;
    std::optional<CoveredBlocks> hidden_now_;
};
