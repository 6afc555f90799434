#include "engine/changes.h"

#include <algorithm>
#include <cstring>

#include "engine/block_runs.h"

void Changes::Begin(int width, int height) {
    if (width != width_ || height != height_) forgotten_ = true;
    width_ = width;
    height_ = height;
    columns_ = (width + kBlock - 1) / kBlock;
    const auto blocks = static_cast<std::size_t>(columns_) * static_cast<std::size_t>((height + kBlock - 1) / kBlock);
    std::swap(sums_, sums_before_);
    sums_.assign(blocks, 0);
    changed_.assign(blocks, 0);
}

Changes::Span Changes::BlocksUnder(const SDL_Rect& rect) const {
    const int left = std::max(rect.x, 0), top = std::max(rect.y, 0);
    const int right = std::min(rect.x + rect.w, width_), bottom = std::min(rect.y + rect.h, height_);
    if (left >= right || top >= bottom) return {};
    return {left / kBlock, top / kBlock, (right - 1) / kBlock + 1, (bottom - 1) / kBlock + 1};
}

void Changes::Add(const SDL_Rect& rect, std::uint64_t drawn) {
    const Span span = BlocksUnder(rect);
    for (int row = span.top; row < span.bottom; ++row) {
        std::uint64_t* sum = &sums_[static_cast<std::size_t>(row * columns_)];
        // In order: what is drawn first is mixed in deepest.
        for (int column = span.left; column < span.right; ++column) {
            sum[column] = (sum[column] ^ drawn) * 0x100000001B3;
        }
    }
}

void Changes::Compare() {
    all_ = forgotten_ || sums_before_.size() != sums_.size();
    forgotten_ = false;
    if (all_) return std::fill(changed_.begin(), changed_.end(), std::uint8_t{1});
    for (std::size_t block = 0; block < sums_.size(); ++block) changed_[block] = sums_[block] != sums_before_[block];
}

bool Changes::Touches(const SDL_Rect& rect) const {
    const Span span = BlocksUnder(rect);
    for (int row = span.top; row < span.bottom; ++row) {
        const std::uint8_t* blocks = &changed_[static_cast<std::size_t>(row * columns_)];
        if (std::any_of(blocks + span.left, blocks + span.right, [](std::uint8_t block) { return block != 0; })) {
            return true;
        }
    }
    return false;
}

bool Changes::Spread(const SDL_Rect& rect) {
    const Span span = BlocksUnder(rect);
    bool spread = false;
    for (int row = span.top; row < span.bottom; ++row) {
        std::uint8_t* blocks = &changed_[static_cast<std::size_t>(row * columns_)];
        spread = spread || std::find(blocks + span.left, blocks + span.right, 0) != blocks + span.right;
        std::memset(blocks + span.left, 1, static_cast<std::size_t>(span.right - span.left));
    }
    return spread;
}

void Changes::Within(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const {
    const Span span = BlocksUnder(rect);
    const std::size_t first = parts.size();
    // The parts that reach down to the row before, from the left, which a run just below may lengthen.
    reaching_.clear();
    for (int row = span.top; row < span.bottom; ++row) {
        const std::uint8_t* blocks = &changed_[static_cast<std::size_t>(row * columns_)];
        std::size_t above = 0;
        reached_.clear();
        for (int column = RunEnd(blocks, span.left, span.right, 0); column < span.right;
             column = RunEnd(blocks, column, span.right, 0)) {
            const int start = column;
            column = RunEnd(blocks, column, span.right, 1);
            const SDL_Rect run{start * kBlock, row * kBlock, (column - start) * kBlock, kBlock};
            while (above < reaching_.size() && parts[reaching_[above]].x < run.x) ++above;
            if (above < reaching_.size() && parts[reaching_[above]].x == run.x && parts[reaching_[above]].w == run.w) {
                parts[reaching_[above]].h += kBlock;
                reached_.push_back(reaching_[above++]);
            } else {
                reached_.push_back(parts.size());
                parts.push_back(run);
            }
        }
        std::swap(reaching_, reached_);
    }
    for (std::size_t part = first; part < parts.size(); ++part) SDL_IntersectRect(&parts[part], &rect, &parts[part]);
}
