#include "engine/changes.h"

#include <algorithm>
#include <cstring>

#include "engine/block_runs.h"
#include "engine/processor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

/// What each block sums: what was drawn before it, and then what is drawn now, mixed in by a multiplication that no
/// two different orders undo.
constexpr std::uint64_t kMixer = 0x100000001B3;

std::uint64_t Mixed(std::uint64_t sum, std::uint64_t drawn) {
    return (sum ^ drawn) * kMixer;
}

#if defined(__x86_64__)
const bool kFourAtATime = HasAvx2();

/// Mixed along the sums from `first` up to `end`, four at a time, as far as it goes; returns how far. AVX2 multiplies
/// only 32 bits by 32, so x × kMixer, which is x × 2^40 + x × 0x1B3, is summed from x's two halves, each times 0x1B3,
/// the upper one 32 bits up.
__attribute__((target("avx2"))) int MixedFours(std::uint64_t* sums, int first, int end, std::uint64_t drawn) {
    static_assert(kMixer == (std::uint64_t{1} << 40) + 0x1B3);
    const __m256i with = _mm256_set1_epi64x(static_cast<long long>(drawn));
    const __m256i low_mixer = _mm256_set1_epi64x(0x1B3);
    int done = first;
    for (; done + 4 <= end; done += 4) {
        auto* place = reinterpret_cast<__m256i*>(sums + done);
        const __m256i mixed = _mm256_xor_si256(_mm256_loadu_si256(place), with);
        const __m256i lower = _mm256_mul_epu32(mixed, low_mixer);
        const __m256i upper = _mm256_slli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(mixed, 32), low_mixer), 32);
        _mm256_storeu_si256(place, _mm256_add_epi64(_mm256_add_epi64(lower, upper), _mm256_slli_epi64(mixed, 40)));
    }
    return done;
}
#endif

}  // namespace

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
        int column = span.left;
#if defined(__x86_64__)
        if (kFourAtATime) column = MixedFours(sum, column, span.right, drawn);
#endif
        for (; column < span.right; ++column) sum[column] = Mixed(sum[column], drawn);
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
