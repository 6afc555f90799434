#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

/// A handle on something to draw. It is cheap to make and to copy, and may be a constant at namespace scope:
/// no pixels are read until a renderer needs them, and only the renderer's bounded cache keeps them.
class Picture {
public:
    /// No picture; drawing it draws nothing.
    Picture() = default;

    /// The asset with this resource path, such as "UI/panel", in any case. Using a missing one is a fault.
    Picture(const char* path) : Picture(std::string_view(path)) {}
    Picture(const std::string& path) : Picture(std::string_view(path)) {}
    explicit Picture(std::string_view path);

    /// A picture of `size` reference pixels whose pixels `paint` makes whenever they are needed.
    Picture(Vec2 size, std::function<Image()> paint);

    /// Keeps the image, at one pixel to the reference pixel.
    explicit Picture(Image image);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// Its own size in reference pixels. Assets have twice as many real pixels each way.
    Vec2 Size() const;

    /// The width of the rim that keeps its shape when the picture is stretched; 0 when all of it stretches.
    float Border() const;

    /// Decodes or paints the pixels anew.
    Image Pixels() const;
    /// The same, but a large asset comes at one pixel to the reference pixel, which is much quicker.
    Image CoarsePixels() const;

    /// Empty unless this is an asset.
    std::string_view Path() const;

    /// Tells pictures apart for caches; never used twice.
    std::uint64_t Id() const;

    /// Every resource path asked for so far that names no asset.
    static std::vector<std::string> MissingPaths();

private:
    struct Source;
    struct Library;

    std::shared_ptr<const Source> source_;
};
