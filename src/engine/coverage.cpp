#include "engine/coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "engine/block_runs.h"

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

void Coverage::Cover(const TurnedBox& box, const SDL_Rect& clip) {
    const double radians = box.degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    // A point that lies `across` and `down` from the centre lies inside where across × cos + down × sin lies between
    // left and right, and down × cos - across × sin between top and bottom. Along a row, each bounds `across` on both
    // sides, by an amount that grows evenly with `down`: `at + by × down`.
    struct Bound {
        double at, by;
    };
    constexpr double kNowhere = std::numeric_limits<double>::infinity();
    std::array<Bound, 2> lower{}, upper{};
    // One that does not bound `across` bounds `down`.
    double down_from = -kNowhere, down_to = kNowhere;
    const auto bound = [&](std::size_t which, double slope, double low, double high, double rise) {
        // low <= across × slope + down × rise <= high, where slope and rise are not both 0.
        if (slope == 0) {
            down_from = std::max(down_from, std::min(low / rise, high / rise));
            down_to = std::min(down_to, std::max(low / rise, high / rise));
            lower[which] = {-kNowhere, 0};
            upper[which] = {kNowhere, 0};
            return;
        }
        lower[which] = {low / slope, -rise / slope};
        upper[which] = {high / slope, -rise / slope};
        if (slope < 0) std::swap(lower[which], upper[which]);
    };
    bound(0, cos, box.left, box.right, sin);
    bound(1, -sin, box.top, box.bottom, cos);
    const auto chord = [&](double y) {
        const double down = y - box.centre_y;
        if (down < down_from || down > down_to) return std::pair{kNowhere, -kNowhere};
        const double from = std::max(lower[0].at + lower[0].by * down, lower[1].at + lower[1].by * down);
        const double to = std::min(upper[0].at + upper[0].by * down, upper[1].at + upper[1].by * down);
        return std::pair{from + box.centre_x, to + box.centre_x};
    };
    // Only the rows that the box reaches.
    double highest = 0, lowest = 0;
    for (const double across : {box.left, box.right}) {
        for (const double down : {box.top, box.bottom}) {
            highest = std::min(highest, across * sin + down * cos);
            lowest = std::max(lowest, across * sin + down * cos);
        }
    }
    const int top = std::max({clip.y, 0, static_cast<int>(std::floor(box.centre_y + highest))});
    const int bottom = std::min({clip.y + clip.h, height_, static_cast<int>(std::ceil(box.centre_y + lowest))});
    const int left = std::max(clip.x, 0), right = std::min(clip.x + clip.w, width_);
    // A block lies inside where its four corners do, as the box is convex: where its left and right edges lie in the
    // chords along both its upper and its lower edge. At the screen's edge a block ends there.
    for (int row = (top + kBlock - 1) / kBlock; row * kBlock < bottom; ++row) {
        const int lower_edge = std::min((row + 1) * kBlock, height_);
        if (lower_edge > bottom) break;
        const auto [upper_from, upper_to] = chord(row * kBlock);
        const auto [lower_from, lower_to] = chord(lower_edge);
        const double from = std::max({upper_from, lower_from, static_cast<double>(left)});
        const double to = std::min({upper_to, lower_to, static_cast<double>(right)});
        if (!(from < to)) continue;
        const int first = static_cast<int>(std::ceil(from / kBlock));
        int end = static_cast<int>(std::floor(to / kBlock));
        // The last block, cut by the screen's edge, is whole where the chord reaches that edge.
        if (end < columns_ && to >= width_) end = columns_;
        end = std::min(end, columns_);
        if (first >= end) continue;
        std::memset(&covered_[static_cast<std::size_t>(row * columns_ + first)], 1,
                    static_cast<std::size_t>(end - first));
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
        const int first = RunEnd(blocks, left, right + 1, 1);
        if (first > right) {
            in_band = false;
            continue;
        }
        // The block at `first` is not covered, so the run from the right stops there at the latest.
        const int last = RunStart(blocks, first, right + 1, 1) - 1;
        SDL_Rect& band = bands.rects[static_cast<std::size_t>(std::max(bands.count - 1, 0))];
        if (in_band || bands.count == static_cast<int>(bands.rects.size())) {
            // Rows come one below the other, so the band grows down to this one.
            const int band_left = std::min(band.x, first * kBlock);
            const int band_right = std::max(band.x + band.w, (last + 1) * kBlock);
            band = {band_left, band.y, band_right - band_left, (row + 1) * kBlock - band.y};
        } else {
            bands.rects[static_cast<std::size_t>(bands.count++)] = {first * kBlock, row * kBlock,
                                                                    (last - first + 1) * kBlock, kBlock};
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
