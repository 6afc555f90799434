#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory. Column 0 is at the left and row 0 at the bottom.
class Image {
public:
    Image() = default;
    /// Transparent all over.
    Image(int width, int height);

    /// Reads a PNG or JPEG. Nothing when the bytes are neither, or claim an unreasonable size.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Outside the image, reads are transparent and writes are dropped.
    Pixel Get(int x, int y) const { return Holds(x, y) ? pixels_[IndexOf(x, y)] : Pixel{}; }
    void Set(int x, int y, Pixel pixel) {
        if (Holds(x, y)) pixels_[IndexOf(x, y)] = pixel;
    }

    /// Half as wide and high, rounded up.
    Image Halved() const;

    /// Gives transparent pixels a visible neighbour's colour, so that smooth scaling draws no dark fringe.
    void BleedEdges();

    /// The pixels as they lie in memory: top row first.
    std::span<Pixel> Memory() { return pixels_; }
    std::span<const Pixel> Memory() const { return pixels_; }

    bool operator==(const Image&) const = default;

private:
    bool Holds(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};
