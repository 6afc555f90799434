#pragma once

#include <cstdint>
#include <functional>
#include <span>

/// Uniform random draws. The same seed gives the same draws on every machine.
class Random {
public:
    /// Both ends are included.
    static float Between(float low, float high);
    static int Between(int low, int high);

    /// 0 to `count` - 1.
    static int Below(int count) { return Between(0, count - 1); }

    /// Shuffles with a generator of its own, which leaves the other draws undisturbed.
    static void Shuffle(std::span<int> values);

    static void Seed(std::uint64_t seed);

    /// Takes the draws from `source`, as fractions of their range from 0 to 1, until the next Seed.
    static void SetSource(std::function<double()> source);
};
