/*
 * Draws numbers from two seeded generators, one for ranges and one for shuffles, with an optional
 * function that replaces the first.
 */
#include "engine/random.h"

#include <algorithm>
#include <random>

namespace {

std::mt19937_64 draws;
std::mt19937_64 shuffles;
std::function<double()> draw_source;

/// From 0 to 1, both included. The standard distributions differ between libraries, so they are not used.
double Fraction() {
    if (draw_source) return draw_source();
    return static_cast<double>(draws() >> 32) / UINT32_MAX;
}

}  // namespace

float Random::Between(float low, float high) {
    return static_cast<float>(low + (static_cast<double>(high) - low) * Fraction());
}

int Random::Between(int low, int high) {
    const double span = static_cast<double>(high) - low;
    // The extra 1 gives the top value a share like the others': for 1 to 6, a fraction of 0.5
    // gives 1 + 3 = 4. A fraction of 1 would give 7, so the offset is capped at the span.
    return low + static_cast<int>(std::min(Fraction() * (span + 1), span));
}

void Random::Shuffle(std::span<int> values) {
    for (std::size_t left = values.size(); left > 1; --left) std::swap(values[left - 1], values[shuffles() % left]);
}

void Random::Seed(std::uint64_t seed) {
    draws.seed(seed);
    // Inverted so that shuffles don't repeat the sequence of the draws.
    shuffles.seed(~seed);
    draw_source = nullptr;
}

void Random::SetSource(std::function<double()> source) {
    draw_source = std::move(source);
}
