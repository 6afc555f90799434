#pragma once

#include <cstdint>
#include <vector>

#include "engine/sdl.h"

/// Which parts of the screen must be drawn again, in blocks of a few pixels. Each block sums what is drawn over it, in
/// order; where that sum is the frame before's, the block shows what it showed and may be left as it is. For the
/// engine's own source files only.
class Changes {
public:
    /// Begins a frame's sums on a screen of that size.
    void Begin(int width, int height);

    /// Adds to each block under `rect` the next thing drawn over it, told by a number.
    void Add(const SDL_Rect& rect, std::uint64_t drawn);

    /// Finds the blocks whose sums differ from the frame before's: all of them at the first frame, at a new size and
    /// after `Forget`.
    void Compare();

    /// At the next frame every block counts as changed.
    void Forget() { forgotten_ = true; }

    /// Whether every block has changed.
    bool All() const { return all_; }

    /// Whether any changed block lies under `rect`.
    bool Touches(const SDL_Rect& rect) const;

    /// Counts every block under `rect` as changed, and tells whether one was not yet.
    bool Spread(const SDL_Rect& rect);

    /// Appends the changed parts of `rect` to `parts`, cut to it: runs of changed blocks along a row, each grown down
    /// over the rows below that have the same run.
    void Within(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const;

private:
    static constexpr int kBlock = 8;

    /// The blocks under `rect`, from the first to past the last, or none.
    struct Span {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    Span BlocksUnder(const SDL_Rect& rect) const;

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    bool forgotten_ = true;
    bool all_ = true;
    /// By block, row by row: this frame's sums and the frame before's.
    std::vector<std::uint64_t> sums_;
    std::vector<std::uint64_t> sums_before_;
    /// 1 where changed.
    std::vector<std::uint8_t> changed_;
    /// Room for `Within`, which would otherwise allocate at each call.
    mutable std::vector<std::size_t> reaching_;
    mutable std::vector<std::size_t> reached_;
};
