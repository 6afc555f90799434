#pragma once

#include <cstdint>

/// Red, green, blue and opacity, each from 0 to 1. As a tint, white leaves a picture unchanged.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow{1, 1, 0, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Darkens a held button that has no pressed picture.
inline constexpr Color kHeldTint{0.8f, 0.8f, 0.8f, 1};
