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

Coverage::Bands Coverage::Uncovered(const SDL_Rect& rect) const {
    Bands bands;
    SDL_Rect within{};
    const SDL_Rect screen{0, 0, width_, height_};
    if (!SDL_IntersectRect(&rect, &screen, &within)) return bands;

    const int left = within.x / kBlock, right = (within.x + within.w - 1) / kBlock;
    const int top = within.y / kBlock, bottom = (within.y + within.h - 1) / kBlock;
    bool in_band = false;
    for (int row = top; row <= bottom; ++row) {
        const std::uint8_t* blocks = &covered_[static_cast<std::size_t>(row * columns_)];
        int first = left;
        while (first <= right && blocks[first]) ++first;
        if (first > right) {
            in_band = false;
            continue;
        }
        int last = right;
        while (blocks[last]) --last;
        const SDL_Rect span{first * kBlock, row * kBlock, (last - first + 1) * kBlock, kBlock};
        SDL_Rect& band = bands.rects[static_cast<std::size_t>(std::max(bands.count - 1, 0))];
        if (in_band || bands.count == static_cast<int>(bands.rects.size())) {
            SDL_UnionRect(&band, &span, &band);
        } else {
            bands.rects[static_cast<std::size_t>(bands.count++)] = span;
        }
        in_band = true;
    }
    int kept = 0;
    for (int band = 0; band < bands.count; ++band) {
        SDL_Rect cut{};
        if (SDL_IntersectRect(&within, &bands.rects[static_cast<std::size_t>(band)], &cut)) {
            bands.rects[static_cast<std::size_t>(kept++)] = cut;
        }
    }
    bands.count = kept;
    return bands;
}
