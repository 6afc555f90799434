#pragma once

#include <array>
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

    /// A box turned clockwise about a centre, in pixels: the points whose place from the centre, turned back, lies
    /// between `left` and `right` across and between `top` and `bottom` down.
    struct TurnedBox {
        double centre_x, centre_y;
        double left, right, top, bottom;
        double degrees;
    };

    /// Covers the blocks that lie wholly inside the box and inside `clip`.
    void Cover(const TurnedBox& box, const SDL_Rect& clip);

    /// Where something may show: up to four bands, one above the other, that hold every uncovered block under a
    /// rectangle. Rows of blocks that are all covered part them; past the fourth, the last band takes in the rest.
    struct Bands {
        std::array<SDL_Rect, 4> rects{};
        int count = 0;
    };

    /// The bands of `rect` that are not covered, cut to `rect`; none when every block under it is covered.
    Bands Uncovered(const SDL_Rect& rect) const;

    static constexpr int kBlock = 8;
    /// Each block, row by row from the upper left, `Columns()` a row: 1 where covered.
    const std::vector<std::uint8_t>& Blocks() const { return covered_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    /// One byte a block, row by row; 1 where covered.
    std::vector<std::uint8_t> covered_;
};
