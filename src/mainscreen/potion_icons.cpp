#include "mainscreen/potion_icons.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/color.h"

namespace {

/// The first row of each way of composing.
constexpr int kPaired = 55;
constexpr int kHeaped = 110;
constexpr int kMirrored = 165;
constexpr int kUpsideDown = 220;
constexpr int kBadged = 265;

/// The grandest potion of each of the three families, and so the family's emblem.
constexpr std::array kEmblems{28, 39, 54};
/// The mirrored icons change to the second family one row late, and from red to blue with it.
constexpr int kFirstBlue = 195;
constexpr Color kReddened{1.5f, 0.9f, 0.9f, 1};
constexpr Color kBlued{0.9f, 0.9f, 1.5f, 1};

const Picture kCanvas{"UI/Menu1_Icon/item_1_empty"};
const Picture kBadge{"UI/Menu1_Icon/item_1_EX"};

Picture HandDrawn(int row) {
    return fmt::format("UI/Menu1_Icon/item_1_{}", row + 1);
}

std::size_t FamilyOf(int hand_drawn_row) {
    return static_cast<std::size_t>(std::ranges::lower_bound(kEmblems, hand_drawn_row) - kEmblems.begin());
}

// Layers. Their pixels replace those under them; nothing is blended.

enum class Take { All, Opaque };

/// The pixels of a row that lies inside the image, from left to right.
auto RowOf(auto& image, int y) {
    const auto width = static_cast<std::size_t>(image.Width());
    return image.Memory().subspan(static_cast<std::size_t>(image.Height() - 1 - y) * width, width);
}

int Aligned(int room, int size, float fraction) {
    return fraction == 0 ? 0 : fraction == 1 ? room - size : room / 2 - size / 2;
}

void Lay(Image& icon, const Image& layer, Vec2 place, Take take) {
    const int left = Aligned(icon.Width(), layer.Width(), place.x);
    const int bottom = Aligned(icon.Height(), layer.Height(), 1 - place.y);
    const int first = std::max(-left, 0), end = std::min(layer.Width(), icon.Width() - left);
    for (int y = std::max(-bottom, 0); y < std::min(layer.Height(), icon.Height() - bottom); ++y) {
        const auto from = RowOf(layer, y);
        const auto to = RowOf(icon, bottom + y);
        for (int x = first; x < end; ++x) {
            if (take == Take::All || from[x].a != 0) to[left + x] = from[x];
        }
    }
}

Image Mirrored(Image image) {
    for (int y = 0; y < image.Height(); ++y) std::ranges::reverse(RowOf(image, y));
    return image;
}

Image UpsideDown(Image image) {
    std::ranges::reverse(image.Memory());
    return Mirrored(std::move(image));
}

Image Tinted(Image image, Color tint) {
    const auto scale = [](std::uint8_t& channel, float factor) {
        channel = static_cast<std::uint8_t>(std::min(channel * factor + 0.5f, 255.f));
    };
    for (Pixel& pixel : image.Memory()) {
        scale(pixel.r, tint.r);
        scale(pixel.g, tint.g);
        scale(pixel.b, tint.b);
    }
    return image;
}

// Icons. The layers that whole runs of rows share are kept, so that painting an icon decodes a single picture.

Image BlankCanvas() {
    const Vec2 pixels = kCanvas.Size() * 2;
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
}

const Image& Emblem(std::size_t family) {
    static std::array<Image, kEmblems.size()> emblems;
    if (emblems[family].Width() == 0) emblems[family] = HandDrawn(kEmblems[family]).Pixels();
    return emblems[family];
}

/// A picture behind a family's emblem.
Image Paired(const Image& back, std::size_t family) {
    Image icon = BlankCanvas();
    Lay(icon, back, kTopLeft, Take::All);
    Lay(icon, Emblem(family), kBottomRight, Take::Opaque);
    return icon;
}

Image PaintPaired(int potion) {
    return Paired(HandDrawn(potion).Pixels(), FamilyOf(potion));
}

/// A potion in front of two emblems.
Image PaintHeaped(int potion) {
    Image icon = Paired(Emblem(FamilyOf(potion)), FamilyOf(potion));
    Lay(icon, HandDrawn(potion).Pixels(), kCentre, Take::Opaque);
    return icon;
}

/// A tinted potion in front of four emblems.
Image PaintMirrored(int potion) {
    const bool is_blue = kMirrored + potion >= kFirstBlue;
    const std::size_t family = is_blue ? FamilyOf(potion) : 0;
    const Image& emblem = Emblem(family);
    Image icon = Mirrored(Paired(emblem, family));
    Lay(icon, emblem, kTopLeft, Take::Opaque);
    Lay(icon, emblem, kBottomRight, Take::Opaque);
    Lay(icon, Tinted(HandDrawn(potion).Pixels(), is_blue ? kBlued : kReddened), kCentre, Take::Opaque);
    return icon;
}

Image PaintBadged(int lower_row) {
    static const Image badge = kBadge.Pixels();
    const Picture lower = PotionIcon(lower_row);
    const bool fills_canvas = lower.Size() == kCanvas.Size();
    Image icon = fills_canvas ? lower.Pixels() : BlankCanvas();
    if (!fills_canvas) Lay(icon, lower.Pixels(), kCentre, Take::All);
    Lay(icon, badge, kBottomCentre, Take::Opaque);
    return icon;
}

}  // namespace

Picture PotionIcon(int row) {
    if (row < kPaired) return HandDrawn(row);
    if (row < kHeaped) return {kCanvas.Size(), [row] { return PaintPaired(row - kPaired); }};
    if (row < kMirrored) return {kCanvas.Size(), [row] { return PaintHeaped(row - kHeaped); }};
    if (row < kUpsideDown) return {kCanvas.Size(), [row] { return PaintMirrored(row - kMirrored); }};
    if (row < kBadged) {
        const Picture upright = HandDrawn(row - kUpsideDown);
        return {upright.Size(), [upright] { return UpsideDown(upright.Pixels()); }};
    }
    return {kCanvas.Size(), [row] { return PaintBadged(row - kBadged); }};
}
