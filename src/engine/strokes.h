#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/blend.h"
#include "engine/halves.h"
#include "engine/sdl.h"

/// Drawing on a surface of 32-bit pixels, put off until a frame has been gone through, and then done in order in two
/// bands of rows at once, after the copies that it is drawn from have been scaled: the surface's upper rows on the
/// calling thread and its lower rows on another. Each pixel comes out as it would have if everything had been drawn at
/// once, one after the other. For the engine's own source files only.
class Strokes {
public:
    /// Each as blend.h tells, onto the surface that `Draw` is given; the pixels drawn from must last until then.
    void Fill(const SDL_Rect& rect, Uint32 colour);
    void Copy(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip);
    /// `rows_alike` tells that each row of the source is of one colour.
    void Blend(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip, bool rows_alike = false);
    void Tint(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip, SDL_Color tint,
              bool rows_alike = false);
    void Turn(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
              const SDL_Rect& clip, SDL_Color tint, const std::optional<SDL_Rect>& inked = std::nullopt,
              const std::optional<CoveredBlocks>& covered = std::nullopt, bool opaque_within = true);
    /// Scales the part `from` of `source` smoothly into the whole of `into`, as SDL does, before anything is drawn;
    /// where `only` is given, into that part of it, as ScaleSmoothly does.
    void Stretch(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& into,
                 const std::optional<SDL_Rect>& only = std::nullopt);
    /// Drawing that only `draw` can do, on the whole surface at once, in its place among the rest.
    void Then(std::function<void()> draw);

    /// Draws everything on `target`, and forgets it.
    void Draw(SDL_Surface& target);

private:
    enum class Kind : std::uint8_t { kFill, kCopy, kBlend, kTint, kTurn, kThen };
    struct Stroke {
        Kind kind;
        SDL_Surface* source = nullptr;
        SDL_Rect from{};
        /// The corner where a copy lands, the box that a turned one is scaled to, or what is filled.
        SDL_Rect to{};
        SDL_Rect clip{};
        /// What of the surface it may touch, which tells how much there is to do in each row.
        SDL_Rect reach{};
        SDL_Color tint{};
        Uint32 colour = 0;
        double degrees = 0;
        int flip = 0;
        /// Of a blended one's source, whether each row is of one colour.
        bool rows_alike = false;
        /// Of a turned one's source, what has any ink, where that is known; and what of the surface will be covered.
        std::optional<SDL_Rect> inked;
        std::optional<CoveredBlocks> covered;
        /// Of a turned one's source, whether it may have wholly opaque pixels.
        bool opaque_within = true;
    };

    struct Scaling {
        SDL_Surface* source;
        SDL_Rect from;
        SDL_Surface* into;
        /// Where given, the part of `into` that is scaled, as ScaleSmoothly takes it.
        std::optional<SDL_Rect> only;
        /// 1 where the other thread scales it.
        int side;
        /// How many of its pixels are drawn by each thread.
        long long drawn[2];
    };

    /// Strokes from `begin` up to `end`, with no SDL's own drawing among them, and the row that parts their work most
    /// nearly in two: 0 where there is too little to share.
    struct Run {
        std::size_t begin, end;
        int middle;
    };

    void AddCopy(Kind kind, SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip,
                 SDL_Color tint = {}, bool rows_alike = false);
    void Add(Stroke stroke);
    /// Scales everything, each on the thread that draws the most of it: the copy is then still in its cache.
    void Scale();
    /// Calls `work(0)` here and `work(1)` on the other thread, at once.
    void Share(const auto& work);
    void DrawWithin(SDL_Surface& target, std::size_t begin, std::size_t end, const SDL_Rect& rows) const;
    /// The row that parts the work of the strokes from `begin` to `end` most nearly in two.
    int Middle(std::size_t begin, std::size_t end, int height) const;

    std::vector<Scaling> scalings_;
    std::vector<Stroke> strokes_;
    std::vector<Run> runs_;
    std::vector<std::function<void()>> others_;
    /// By band of rows: how many pixels the strokes touch there.
    mutable std::vector<long long> work_;
    /// Made when first wanted.
    std::unique_ptr<Halves> halves_;
};
