#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// A multiplier as the game counts it: its integer part exactly, and its fraction rounded to two decimals.
/// The share of each decimal is rounded down by itself, so 123 × 2.55 is 246 + 61 + 6.
struct Factor {
    /// Whatever is not positive counts as zero.
    explicit Factor(float value) {
        if (!(value > 0)) return;
        value = std::min(value, std::numeric_limits<float>::max());
        whole = std::trunc(value);
        const auto percent = static_cast<unsigned>(std::nearbyint((value - whole) * 100));
        tenths = percent / 10;
        hundredths = percent % 10;
    }

    float whole = 0;
    /// 10 when the fraction rounds up to one.
    unsigned tenths = 0;
    unsigned hundredths = 0;
};
