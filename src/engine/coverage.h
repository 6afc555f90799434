#pragma once

#include <cstdint>
#include <vector>

#include "engine/sdl.h"

/// Which parts of the screen the opaque pictures drawn so far cover, in blocks of a few pixels. A renderer that walks
/// its list from the front to the back learns from it what it need not draw. For the engine's own source files only.
class Coverage {
public:
    /// Nothing is covered.
    void Reset(int width, int height);

    /// Covers the blocks that lie wholly inside `rect`, so that what is behind them shows nowhere.
    void Cover(const SDL_Rect& rect);

    /// The part of `rect` that the smallest rectangle of blocks around its uncovered blocks holds; empty when every
    /// block under it is covered.
    SDL_Rect Uncovered(const SDL_Rect& rect) const;

private:
    static constexpr int kBlock = 8;

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    /// One byte a block, row by row; 1 where covered.
    std::vector<std::uint8_t> covered_;
};
