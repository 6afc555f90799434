/*
 * Records drawing calls as strokes and carries them out together in Draw. Draw cuts the list into
 * runs at each callback left by Then, finds for each run a row that halves its work, scales the
 * copies, and then draws run by run. Both threads go through the same strokes in the same order,
 * each clipped to its own rows, so overlapping strokes keep their order and no pixel is written by
 * both.
 */
#include "engine/strokes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/blend.h"

namespace {

/// Too little to be worth the other thread's while.
constexpr long long kShared = 1 << 15;
/// In rows: how finely the work is told apart.
constexpr int kBand = 16;

// Gives a rectangle of width and height 0 when the two don't overlap, so callers can loop over the
// result or test it for emptiness without a separate case.
SDL_Rect Intersection(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

}  // namespace

void Strokes::Fill(const SDL_Rect& rect, Uint32 colour) {
    Add({.kind = Kind::kFill, .to = rect, .clip = rect, .reach = rect, .colour = colour});
}

void Strokes::Copy(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip) {
    AddCopy(Kind::kCopy, source, from, at, clip);
}

void Strokes::Blend(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip, bool rows_alike) {
    AddCopy(Kind::kBlend, source, from, at, clip, {}, rows_alike);
}

void Strokes::Tint(SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip, SDL_Color tint,
                   bool rows_alike) {
    AddCopy(Kind::kTint, source, from, at, clip, tint, rows_alike);
}

void Strokes::Turn(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                   const SDL_Rect& clip, SDL_Color tint, const std::optional<SDL_Rect>& inked,
                   const std::optional<CoveredBlocks>& covered, bool opaque_within) {
    // However it is turned, it stays within half its diagonal of its centre.
    const int half = static_cast<int>(std::ceil(std::hypot(to.w, to.h) / 2)) + 2;
    // A square around the centre of `to`. For a box of 30 x 40 at (100, 100) the diagonal is 50,
    // so `half` is 25 + 2 = 27 and the reach is 54 x 54 at (88, 93).
    const SDL_Rect reach{to.x + to.w / 2 - half, to.y + to.h / 2 - half, 2 * half, 2 * half};
    Add({.kind = Kind::kTurn,
         .source = &source,
         .from = from,
         .to = to,
         .clip = clip,
         .reach = reach,
         .tint = tint,
         .degrees = degrees,
         .flip = flip,
         .inked = inked,
         .covered = covered,
         .opaque_within = opaque_within});
}

void Strokes::Stretch(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& into,
                      const std::optional<SDL_Rect>& only) {
    // The side and the two pixel counts start at 0; Scale fills them in once the runs are known.
    scalings_.push_back({&source, from, &into, only, 0, {0, 0}});
}

// The callback and its marker go into separate lists, and Draw pairs them by order. The marker
// skips Add, which would drop it for its empty reach.
void Strokes::Then(std::function<void()> draw) {
    others_.push_back(std::move(draw));
    strokes_.push_back({.kind = Kind::kThen});
}

void Strokes::AddCopy(Kind kind, SDL_Surface& source, const SDL_Rect& from, SDL_Point at, const SDL_Rect& clip,
                      SDL_Color tint, bool rows_alike) {
    const SDL_Rect to{at.x, at.y, from.w, from.h};
    Add({.kind = kind,
         .source = &source,
         .from = from,
         .to = to,
         .clip = clip,
         .reach = to,
         .tint = tint,
         .rows_alike = rows_alike});
}

// The reach is cut to the clip here, so work is counted only where pixels can change, and a stroke
// wholly outside its clip is never stored.
void Strokes::Add(Stroke stroke) {
    stroke.reach = Intersection(stroke.reach, stroke.clip);
    if (!SDL_RectEmpty(&stroke.reach)) strokes_.push_back(stroke);
}

// Needs `runs_` with their middle rows, since these decide which thread draws which part of a
// copy.
void Strokes::Scale() {
    std::unordered_map<const SDL_Surface*, Scaling*> by_copy;
    for (Scaling& scaling : scalings_) by_copy[scaling.into] = &scaling;
    long long made = 0;
    for (const Run& run : runs_) {
        for (std::size_t i = run.begin; i < run.end; ++i) {
            const Stroke& stroke = strokes_[i];
            const auto found = by_copy.find(stroke.source);
            if (found == by_copy.end()) continue;
            const SDL_Rect& reach = stroke.reach;
            // With the middle at row 48, a reach of 20 rows from row 40 has 8 upper rows and 12
            // lower ones. A middle of 0 means that the calling thread draws the whole run, so all
            // rows then count for side 0.
            const int upper_rows = std::clamp(run.middle - reach.y, 0, reach.h);
            found->second->drawn[0] += static_cast<long long>(run.middle > 0 ? upper_rows : reach.h) * reach.w;
            found->second->drawn[1] += static_cast<long long>(run.middle > 0 ? reach.h - upper_rows : 0) * reach.w;
        }
    }
    for (Scaling& scaling : scalings_) {
        // A tie, or a copy that no stroke draws from, stays with the calling thread.
        scaling.side = scaling.drawn[1] > scaling.drawn[0] ? 1 : 0;
        made += static_cast<long long>(scaling.into->w) * scaling.into->h;
    }
    const auto scale = [this](int side) {
        for (const Scaling& scaling : scalings_) {
            if (scaling.side != side) continue;
            // What could not be scaled shows nothing.
            if (!ScaleSmoothly(*scaling.source, scaling.from, *scaling.into, scaling.only)) {
                SDL_FillRect(scaling.into, nullptr, 0);
            }
        }
    };
    // Counted in pixels of the scaled copies: below 32768 both sides are done here, one after the
    // other. Each call handles only its own side, so both are needed.
    if (made < kShared) {
        scale(0);
        scale(1);
    } else {
        Share(scale);
    }
    scalings_.clear();
}

void Strokes::Draw(SDL_Surface& target) {
    runs_.clear();
    // The `<=` adds a last run, perhaps empty, after the final marker. A fill, a marker and a copy
    // give the runs [0, 1) and [2, 3); a fill and a marker give [0, 1) and [2, 2).
    for (std::size_t begin = 0; begin <= strokes_.size();) {
        std::size_t end = begin;
        while (end < strokes_.size() && strokes_[end].kind != Kind::kThen) ++end;
        const int middle = Middle(begin, end, target.h);
        // A middle at or below the surface's last row would leave the other thread nothing, so
        // such a run is drawn whole on this one.
        runs_.push_back({begin, end, middle < target.h ? middle : 0});
        begin = end + 1;
    }
    // Before any drawing, since strokes may read from the copies that are scaled here.
    Scale();
    std::size_t other = 0;
    for (const Run& run : runs_) {
        if (run.middle <= 0) {
            DrawWithin(target, run.begin, run.end, {0, 0, target.w, target.h});
        } else {
            Share([&](int half) {
                DrawWithin(target, run.begin, run.end,
                           half == 0 ? SDL_Rect{0, 0, target.w, run.middle}
                                     : SDL_Rect{0, run.middle, target.w, target.h - run.middle});
            });
        }
        // A run that ends short of the list stopped at a marker, so the next callback in order is
        // due before the following run.
        if (run.end < strokes_.size()) others_[other++]();
    }
    strokes_.clear();
    others_.clear();
}

void Strokes::Share(const auto& work) {
    if (!halves_) halves_ = std::make_unique<Halves>();
    halves_->Both(work);
}

int Strokes::Middle(std::size_t begin, std::size_t end, int height) const {
    work_.assign(static_cast<std::size_t>(height / kBand + 1), 0);
    long long total = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const SDL_Rect& reach = strokes_[i].reach;
        // Cuts the reach at band edges and leaves out rows off the surface. A reach 2000 wide over
        // rows 10 to 39 gives 12000, 32000 and 16000 pixels to bands 0, 1 and 2.
        for (int y = std::max(reach.y, 0); y < std::min(reach.y + reach.h, height);) {
            const int band_end = std::min({(y / kBand + 1) * kBand, reach.y + reach.h, height});
            const long long pixels = static_cast<long long>(band_end - y) * reach.w;
            work_[static_cast<std::size_t>(y / kBand)] += pixels;
            total += pixels;
            y = band_end;
        }
    }
    if (total < kShared) return 0;
    long long so_far = 0;
    for (std::size_t band = 0; band < work_.size(); ++band) {
        so_far += work_[band];
        // In that example the total is 60000; band 0 reaches only 12000, but band 1 brings it to
        // 44000, more than half, so the split is at row 32. On a surface whose height is no
        // multiple of 16 the result can exceed the height, which Draw checks for.
        if (2 * so_far >= total) return static_cast<int>(band + 1) * kBand;
    }
    return height;
}

// May run on both threads at once, so it only reads the members and writes just to `target`,
// within `rows`.
void Strokes::DrawWithin(SDL_Surface& target, std::size_t begin, std::size_t end, const SDL_Rect& rows) const {
    for (std::size_t i = begin; i < end; ++i) {
        const Stroke& stroke = strokes_[i];
        if (!SDL_HasIntersection(&stroke.reach, &rows)) continue;
        // Narrowing the clip, not the stroke, keeps positions and source pixels the same in both
        // halves, so no seam appears at the middle row.
        const SDL_Rect clip = Intersection(stroke.clip, rows);
        const SDL_Point at{stroke.to.x, stroke.to.y};
        switch (stroke.kind) {
            case Kind::kFill: {
                const SDL_Rect area = Intersection(stroke.to, clip);
                for (int y = area.y; y < area.y + area.h; ++y) {
                    // The pitch is in bytes, so the row is found by byte address before the cast,
                    // and only then is `area.x` added in pixels.
                    Uint32* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(target.pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * target.pitch) +
                                  area.x;
                    std::fill(row, row + area.w, stroke.colour);
                }
                break;
            }
            case Kind::kCopy: CopyPixels(*stroke.source, stroke.from, target, at, clip); break;
            case Kind::kBlend:
                stroke.rows_alike ? BlendRowsOfOneColour(*stroke.source, stroke.from, target, at, clip, std::nullopt)
                                  : BlendUntinted(*stroke.source, stroke.from, target, at, clip);
                break;
            case Kind::kTint:
                stroke.rows_alike ? BlendRowsOfOneColour(*stroke.source, stroke.from, target, at, clip, stroke.tint)
                                  : BlendTinted(*stroke.source, stroke.from, target, at, clip, stroke.tint);
                break;
            case Kind::kTurn:
                BlendTurned(*stroke.source, stroke.from, stroke.to, stroke.degrees, stroke.flip, target, clip,
                            stroke.tint, stroke.inked ? &*stroke.inked : nullptr,
                            stroke.covered ? &*stroke.covered : nullptr, stroke.opaque_within);
                break;
            case Kind::kThen: break;
        }
    }
}
