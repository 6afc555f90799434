#include "engine/coverage.h"

#include <algorithm>
#include <cstring>

void Coverage::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    columns_ = (width + kBlock - 1) / kBlock;
    rows_ = (height + kBlock - 1) / kBlock;
    covered_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void Coverage::Cover(const SDL_Rect& rect) {
    // Only whole blocks, and the blocks at the screen's edge count as whole where they are cut by it.
    const auto first = [](int start) { return (start + kBlock - 1) / kBlock; };
    const auto end = [](int stop, int limit, int blocks) { return stop >= limit ? blocks : stop / kBlock; };
    const int left = std::max(0, first(rect.x)), right = std::min(columns_, end(rect.x + rect.w, width_, columns_));
    const int top = std::max(0, first(rect.y)), bottom = std::min(rows_, end(rect.y + rect.h, height_, rows_));
    if (rect.w <= 0 || rect.h <= 0 || left >= right) return;
    for (int row = top; row < bottom; ++row) {
        std::memset(&covered_[static_cast<std::size_t>(row * columns_ + left)], 1,
                    static_cast<std::size_t>(right - left));
    }
}

SDL_Rect Coverage::Uncovered(const SDL_Rect& rect) const {
    SDL_Rect within{};
    const SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&rect, &screen, &within)) return {};

    const int left = within.x / kBlock, right = (within.x + within.w - 1) / kBlock;
    const int top = within.y / kBlock, bottom = (within.y + within.h - 1) / kBlock;
    int first_column = columns_, last_column = -1, first_row = rows_, last_row = -1;
    for (int row = top; row <= bottom; ++row) {
        const std::uint8_t* blocks = &covered_[static_cast<std::size_t>(row * columns_)];
        int column = left;
        while (column <= right && blocks[column]) ++column;
        if (column > right) continue;
        first_column = std::min(first_column, column);
        int last = right;
        while (blocks[last]) --last;
        last_column = std::max(last_column, last);
        first_row = std::min(first_row, row);
        last_row = row;
    }
    if (last_row < 0) return {};

    const SDL_Rect blocks{first_column * kBlock, first_row * kBlock, (last_column - first_column + 1) * kBlock,
                          (last_row - first_row + 1) * kBlock};
    SDL_Rect uncovered{};
    SDL_IntersectRect(&within, &blocks, &uncovered);
    return uncovered;
}
