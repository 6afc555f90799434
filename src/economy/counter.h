#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// Adds to a 32-bit counter, which stops at the ends of its range instead of wrapping around.
template <std::integral T>
requires(sizeof(T) == 4) constexpr void CountUp(T& counter, int amount = 1) {
    using Limits = std::numeric_limits<T>;
    counter = static_cast<T>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}
