#include "engine/renderer.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>
#include <stdexcept>
// Which C library this is, which the headers above tell.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/blend.h"
#include "engine/font.h"
#include "engine/screen_rate.h"
#include "engine/text_layout.h"

namespace {

constexpr SDL_Color kSurround{0x24, 0x1E, 0x48, 0xFF};
constexpr int kMostHalvings = 4;
constexpr int kLargestGlyph = 1023;
/// In font sizes.
constexpr float kOutlineWidth = 0.09f;
/// A picture kept turned is turned by a whole number of these, or of their halves for a large picture, so that it
/// lands less than half a pixel from where it would at its own angle.
constexpr float kCoarsestTurn = 1;
constexpr float kFinestTurn = 1.f / 64;
/// In pixels: what the copies scaled for one frame only take, at most, before what is drawn from them is drawn; and the
/// longest side of one, past which SDL's smooth scaling refuses.
constexpr std::size_t kScaledOnceRoom = std::size_t{1} << 21;
constexpr int kLongestScaledSide = 65535;
/// In pixels: an opaque part this large is copied apart from the rest, which is blended; and a turned picture that may
/// reach this many is turned only where nothing in front covers it, block by block.
constexpr int kLargePicture = 128 * 128;
constexpr int kLargeTurned = 256 * 256;
/// A picture with a border is cut into three rows of three slices, numbered row by row; this stands for the whole of
/// one without.
constexpr std::size_t kWhole = 9;
constexpr std::size_t kMiddle = 4;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Color ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// Edges are rounded rather than sizes, so that rectangles that touch leave no seam.
SDL_Rect ToPixels(Rect rect) {
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    return {round(rect.x), round(rect.y), round(rect.Right()) - round(rect.x), round(rect.Bottom()) - round(rect.y)};
}

/// The pixels that anything of `rect` touches, and one more all round.
SDL_Rect PixelsAround(Rect rect) {
    const int left = static_cast<int>(std::floor(rect.x)) - 1, top = static_cast<int>(std::floor(rect.y)) - 1;
    return {left, top, static_cast<int>(std::ceil(rect.Right())) + 1 - left,
            static_cast<int>(std::ceil(rect.Bottom())) + 1 - top};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Intersection(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    return SDL_IntersectRect(&one, &other, &both) ? both : SDL_Rect{};
}

Vec2 Magnitude(Vec2 scale) {
    return {std::abs(scale.x), std::abs(scale.y)};
}

/// Where a stretched picture is cut along one axis.
std::array<float, 4> Cuts(float start, float length, float border) {
    return {start, start + border, start + length - border, start + length};
}

/// The part of a texture of `size` that a slice of a picture with `border` takes, or all of it.
SDL_Rect SourceRect(Vec2 size, float picture_width, float border, std::size_t slice) {
    if (slice == kWhole) return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const float source_border = border * size.x / picture_width;
    const auto from_x = Cuts(0, size.x, source_border), from_y = Cuts(0, size.y, source_border);
    const std::size_t row = slice / 3, column = slice % 3;
    Rect source = Rect::Between({from_x[column], from_y[row]}, {from_x[column + 1], from_y[row + 1]});
    // A picture that is all border stretches the line where its halves meet.
    source.width = std::max(source.width, 1.f);
    source.height = std::max(source.height, 1.f);
    return {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
            static_cast<int>(source.height)};
}

/// Finds a large upright rectangle of wholly opaque pixels around the centre: a row at a time, up or down, for as long
/// as the area grows.
SDL_Rect OpaqueInterior(const Image& image) {
    const int width = image.Width(), height = image.Height();
    if (width == 0 || height == 0) return {};
    if (std::ranges::all_of(image.Memory(), [](Pixel pixel) { return pixel.a == 255; })) return {0, 0, width, height};
    const int centre = width / 2;
    // Row by row from the top, as the texture has them.
    const auto solid = [&](int x, int y) {
        return image
                   .Memory()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(x)]
                   .a == 255;
    };
    // Narrows [left, right) to the run of opaque pixels around the centre column in row y.
    const auto narrow = [&](int y, int& left, int& right) {
        int from = centre, to = centre + 1;
        while (from > left && solid(from - 1, y)) --from;
        while (to < right && solid(to, y)) ++to;
        left = from;
        right = to;
    };
    int top = height / 2, bottom = top + 1, left = 0, right = width;
    if (!solid(centre, top)) return {};
    narrow(top, left, right);
    for (bool up = true, down = true; up || down;) {
        for (const bool upward : {true, false}) {
            bool& open = upward ? up : down;
            const int row = upward ? top - 1 : bottom;
            if (!open || row < 0 || row >= height || !solid(centre, row)) {
                open = false;
                continue;
            }
            int new_left = left, new_right = right;
            narrow(row, new_left, new_right);
            if ((new_right - new_left) * (bottom - top + 1) < (right - left) * (bottom - top)) {
                open = false;
                continue;
            }
            left = new_left;
            right = new_right;
            (upward ? top : bottom) += upward ? -1 : 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

int RimWidth(int pixel_size) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixel_size) * kOutlineWidth)));
}

/// Has its top bit set, which no single glyph's key has.
std::uint64_t KeyOf(const DrawItem& item, int pixel_size) {
    const auto name = [](Color color) { return fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a); };
    const std::string look = fmt::format("{} {} {} {} {} {}", item.text, pixel_size, item.box.width, item.style.align.x,
                                         name(item.style.color), name(item.style.outline));
    return std::hash<std::string>()(look) | std::uint64_t{1} << 63;
}

/// Mixes values into a key that has its second bit from the top set, which no decoded picture's key has.
std::uint64_t Mixed(std::initializer_list<std::uint64_t> values) {
    std::uint64_t key = 0x9E3779B97F4A7C15;
    for (const std::uint64_t value : values) {
        key ^= value + 0x9E3779B97F4A7C15 + (key << 6) + (key >> 2);
        key *= 0xBF58476D1CE4E5B9;
        key ^= key >> 31;
    }
    return (key & ~(std::uint64_t{3} << 62)) | std::uint64_t{1} << 62;
}

/// Names a glyph rasterised at a size, with a rim of `outline` pixels or none.
std::uint64_t GlyphKey(char32_t character, int pixel_size, int outline) {
    return std::uint64_t{character} << 32 | static_cast<unsigned>(pixel_size << 16 | outline);
}

/// The part `box` of a text, in pixels that are `pixel` large; `glyph_of(character, outline)` gives each glyph as
/// rasterised at the size of the text's pixels.
Image PaintText(const TextLayout& layout, Rect box, Vec2 pixel, int rim_width, Color rim, const auto& glyph_of) {
    const Transform to_pixels = Transform{.scale = {1 / pixel.x, 1 / pixel.y}}.Then({.origin = box.Corner() * -1});
    const SDL_Rect extent = ToPixels(to_pixels.Bounds(box));
    const SdlSurface sheet(SDL_CreateRGBSurfaceWithFormat(0, extent.w, extent.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet || layout.glyphs.empty()) return {};
    const Color edge = rim_width > 0 ? rim : layout.glyphs.front().color;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, ToByte(edge.r), ToByte(edge.g), ToByte(edge.b), 0));

    const auto paint_glyphs = [&](int outline) {
        for (const TextLayout::Glyph& placed : layout.glyphs) {
            const Font::Glyph& glyph = glyph_of(placed.character, outline);
            const SdlSurface ink = ViewOf(glyph.image);
            if (!ink) continue;
            const SDL_Color tint = ToBytes(outline > 0 ? rim : placed.color);
            const SDL_Rect place = ToPixels(Rect().Moved(to_pixels.Apply(placed.pen) + glyph.offset));
            const SDL_Rect part{0, 0, ink->w, ink->h}, clip{0, 0, sheet->w, sheet->h};
            // As SDL blits it, with SDL's sums, which are not the same for a glyph neither tinted nor faded: both
            // surfaces have their red where ARGB8888 has its blue.
            if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
                BlendUntinted(*ink, part, *sheet, {place.x, place.y}, clip);
            } else {
                BlendTinted(*ink, part, *sheet, {place.x, place.y}, clip, {tint.b, tint.g, tint.r, tint.a});
            }
        }
    };
    if (rim_width > 0) paint_glyphs(rim_width);
    paint_glyphs(0);
    return ImageOf(*sheet);
}

/// The smallest part of the pixels outside which every pixel is wholly clear; empty where all are.
SDL_Rect InkedPart(const SDL_Surface& pixels) {
    const auto* bytes = static_cast<const std::uint8_t*>(pixels.pixels);
    // The opacity is the highest byte of a pixel, which comes last in memory.
    const auto inked = [&](int x, int y) { return bytes[y * pixels.pitch + 4 * x + 3] != 0; };
    const auto row_inked = [&](int y) {
        for (int x = 0; x < pixels.w; ++x) {
            if (inked(x, y)) return true;
        }
        return false;
    };
    int top = 0, bottom = pixels.h;
    while (top < bottom && !row_inked(top)) ++top;
    if (top == bottom) return {};
    while (!row_inked(bottom - 1)) --bottom;
    int left = pixels.w, right = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < left; ++x) {
            if (inked(x, y)) left = x;
        }
        for (int x = pixels.w - 1; x >= right; --x) {
            if (inked(x, y)) right = x + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

/// Whether each row of the pixels is of one colour. Most pictures are told apart at their first row.
bool RowsAlike(const SDL_Surface& pixels) {
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        if (std::find_if(row, row + pixels.w, [&](Uint32 pixel) { return pixel != row[0]; }) != row + pixels.w) {
            return false;
        }
    }
    return true;
}

/// Of the part `from` of pixels, with what of them has any ink, scaled smoothly to `size`: a part outside which every
/// pixel is wholly clear. A scaled pixel takes the two source pixels on either side of where it lands, each way; so
/// outside what lands from two pixels before the ink to one after it, and a pixel more, it takes only clear ones.
std::optional<SDL_Rect> ScaledInk(const std::optional<SDL_Rect>& inked, const SDL_Rect& from, SDL_Point size) {
    if (!inked) return std::nullopt;
    SDL_Rect part{};
    if (!SDL_IntersectRect(&*inked, &from, &part)) return SDL_Rect{};
    const double across = static_cast<double>(size.x) / from.w, down = static_cast<double>(size.y) / from.h;
    const auto low = [](int first, double scale) { return static_cast<int>(std::floor((first - 2) * scale)) - 1; };
    const auto high = [](int end, double scale) { return static_cast<int>(std::ceil((end + 1) * scale)) + 1; };
    const int left = std::max(0, low(part.x - from.x, across)), top = std::max(0, low(part.y - from.y, down));
    const int right = std::min(size.x, high(part.x + part.w - from.x, across));
    const int bottom = std::min(size.y, high(part.y + part.h - from.y, down));
    return SDL_Rect{left, top, right - left, bottom - top};
}

/// What of a copy scaled to `size`, with what has ink `inked`, is ever read: what has ink, and the pixel round it that
/// turning it samples beside what has ink.
std::optional<SDL_Rect> ReadOfScaled(const std::optional<SDL_Rect>& inked, SDL_Point size) {
    if (!inked) return std::nullopt;
    if (SDL_RectEmpty(&*inked)) return SDL_Rect{};
    const SDL_Rect grown{inked->x - 1, inked->y - 1, inked->w + 2, inked->h + 2}, whole{0, 0, size.x, size.y};
    SDL_Rect read{};
    SDL_IntersectRect(&grown, &whole, &read);
    return read;
}

/// The part of a copy of `extent` that is sure to be opaque when the part `from` of a texture, with the opaque part
/// `opaque`, is scaled to it smoothly.
SDL_Rect ScaledOpaquePart(const SDL_Rect& opaque, const SDL_Rect& from, const SDL_Rect& extent) {
    const SDL_Rect part = Intersection(opaque, from);
    if (SDL_RectEmpty(&part)) return {};
    if (SDL_RectEquals(&part, &from)) return extent;
    const float across = static_cast<float>(extent.w) / static_cast<float>(from.w);
    const float down = static_cast<float>(extent.h) / static_cast<float>(from.h);
    const float margin = std::ceil(std::max(across, down)) + 1;
    const int left = static_cast<int>(std::ceil(static_cast<float>(part.x - from.x) * across + margin));
    const int top = static_cast<int>(std::ceil(static_cast<float>(part.y - from.y) * down + margin));
    const int right = static_cast<int>(std::floor(static_cast<float>(part.x + part.w - from.x) * across - margin));
    const int bottom = static_cast<int>(std::floor(static_cast<float>(part.y + part.h - from.y) * down - margin));
    return right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

/// Where a box lands on the Screen once transformed, before it is turned.
Rect Upright(Rect box, const Transform& transform) {
    return ScreenRateUI::mRect(Rect::Around(transform.Apply(box.Centre()), box.Size() * Magnitude(transform.scale)));
}

/// Where a box shown at `shown` lands in whole pixels. An upright one's edges are rounded, so that boxes that touch
/// leave no seam; a turned one touches nothing, and its size is rounded, about its centre: so it keeps one size
/// wherever it lands, and one copy kept turned serves it at every place.
SDL_Rect Landed(Rect shown, float degrees) {
    if (degrees == 0) return ToPixels(shown);
    const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    const int width = whole(shown.width), height = whole(shown.height);
    const Vec2 centre = shown.Centre();
    return {whole(centre.x - static_cast<float>(width) / 2), whole(centre.y - static_cast<float>(height) / 2), width,
            height};
}

/// Rounding must not stretch by a pixel what is meant to be copied one to one.
void KeepOneToOne(SDL_Rect& to, Rect shown, const SDL_Rect& from) {
    if (std::abs(shown.width - static_cast<float>(from.w)) < 0.01f) to.w = from.w;
    if (std::abs(shown.height - static_cast<float>(from.h)) < 0.01f) to.h = from.h;
}

int FlipOf(const Transform& transform) {
    return (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
}

SDL_FRect OnGrid(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

/// The upright box of a `width` by `height` box turned by `degrees`, with a pixel more all round. It is wider and
/// higher by even numbers, so that the box sits in its middle to the pixel.
SDL_Rect TurnedExtent(int width, int height, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::abs(std::cos(radians)), sin = std::abs(std::sin(radians));
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const auto even = [](int grown, int own) { return grown + (grown - own) % 2; };
    return {0, 0, even(static_cast<int>(std::ceil(w * cos + h * sin)) + 2, width),
            even(static_cast<int>(std::ceil(w * sin + h * cos)) + 2, height)};
}

/// The angle to which a picture that lands in `to` is kept turned.
float TurnKept(float degrees, const SDL_Rect& to) {
    const float reach = 0.5f * std::hypot(static_cast<float>(to.w), static_cast<float>(to.h));
    const float finest_needed = 180 / (std::numbers::pi_v<float> * std::max(reach, 1.f));
    float step = kCoarsestTurn;
    while (step > finest_needed && step > kFinestTurn) step /= 2;
    return std::round(degrees / step) * step;
}

/// Calls `copy(slice, box)` for the whole of a picture without a border, or for each slice of one with.
void ForEachSlice(const DrawItem& item, const auto& copy) {
    const float border = item.picture.Border();
    if (border == 0) return copy(kWhole, item.box);
    const float shown_border = std::min({border, item.box.width / 2, item.box.height / 2});
    const auto to_x = Cuts(item.box.x, item.box.width, shown_border);
    const auto to_y = Cuts(item.box.y, item.box.height, shown_border);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            copy(row * 3 + column, Rect::Between({to_x[column], to_y[row]}, {to_x[column + 1], to_y[row + 1]}));
        }
    }
}

std::uint64_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint64_t Bits(Color color) {
    return Mixed({Bits(color.r), Bits(color.g), Bits(color.b), Bits(color.a)});
}

/// The same number for two items, the same pixels.
std::uint64_t Fingerprint(const DrawItem& item) {
    const TextStyle& style = item.style;
    const std::uint64_t look = item.picture
                                   ? item.picture.Id()
                                   : Mixed({std::hash<std::string>()(item.text), Bits(style.size), Bits(style.color),
                                            Bits(style.align.x), Bits(style.align.y), Bits(style.outline),
                                            std::uint64_t{style.wrap} << 1 | std::uint64_t{style.color_tags}});
    const Rect &box = item.box, &clip = item.clip;
    const Transform& placed = item.transform;
    return Mixed({look, Bits(box.x), Bits(box.y), Bits(box.width), Bits(box.height), Bits(placed.origin.x),
                  Bits(placed.origin.y), Bits(placed.scale.x), Bits(placed.scale.y), Bits(placed.degrees), Bits(clip.x),
                  Bits(clip.y), Bits(clip.width), Bits(clip.height), Bits(item.tint)});
}

/// Whether the software renderer draws a copy the same under any clip at no greater cost: SDL copies one to one
/// only what shows, and the renderer turns a picture itself only where it shows; but SDL scales, mirrors and turns by
/// quarters all of the rest at each draw, and samples anew where a clip cuts what it scales.
bool DrawnInParts(const SDL_Rect& from, const SDL_Rect& to, float degrees) {
    return (to.w == from.w && to.h == from.h && degrees == 0) || std::fmod(degrees, 90.f) != 0;
}

/// The caches take and let go of many blocks of pixels of every size. glibc maps a block of 128 KB or more apart and
/// gives it back as soon as it is let go; but once such a block has gone, it raises that threshold to the block's size,
/// up to 32 MB, and from then on puts blocks below it in its heap, where one that stays keeps what was let go about it
/// from going back. The threshold is kept where it starts: setting it is what keeps glibc from moving it, and it stands
/// over one set from the environment.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
    [[maybe_unused]] static const int done = mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

/// Whether the renderer scales a copy as SDL would, into a surface of its own first, to blend only what shows of it.
bool ScaledApart(const SDL_Rect& from, const SDL_Rect& to, float degrees, int flip) {
    return degrees == 0 && flip == 0 && (to.w != from.w || to.h != from.h);
}

/// A surface in ARGB8888 whose pixels are not cleared first, as SDL would clear them, for a copy that is then wholly
/// written; `memory` is given what holds them.
SdlSurface UnclearedSurface(int width, int height, std::shared_ptr<void>& memory) {
    if (width <= 0 || height <= 0) {
        return SdlSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::shared_ptr<std::uint32_t[]> held(new (std::nothrow) std::uint32_t[pixels]);
    if (!held) return {};
    SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(held.get(), width, height, 32, 4 * width, SDL_PIXELFORMAT_ARGB8888));
    if (surface) memory = std::move(held);
    return surface;
}

/// Whether a copy of `size` scaled for one frame only is scaled in memory: SDL's smooth scaling refuses one with a
/// longer side, and one that would take much more than the room for such copies SDL draws itself.
bool ScaledInMemory(SDL_Point size) {
    return size.x <= kLongestScaledSide && size.y <= kLongestScaledSide &&
           static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) <= 4 * kScaledOnceRoom;
}

}  // namespace

std::vector<Renderer::OpaqueRun> Renderer::OpaqueRuns(const Image& image, const SDL_Rect& inside) {
    constexpr int kSmallest = 256;
    const int width = image.Width(), height = image.Height();
    if (width < kSmallest || height < kSmallest || width > std::numeric_limits<std::uint16_t>::max()) return {};
    if (inside.x == 0 && inside.y == 0 && inside.w == width && inside.h == height) return {};
    std::vector<OpaqueRun> rows(static_cast<std::size_t>(height));
    bool beyond = false;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &image.Memory()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        int first = 0, end = 0;
        for (int x = 0; x < width;) {
            if (row[x].a != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x].a == 255) ++x;
            if (x - start > end - first) first = start, end = x;
        }
        rows[static_cast<std::size_t>(y)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(end)};
        const bool within = y >= inside.y && y < inside.y + inside.h && first >= inside.x && end <= inside.x + inside.w;
        beyond = beyond || (end > first && !within);
    }
    if (!beyond) return {};
    return rows;
}

Renderer::Texture Renderer::Surveyed(Texture texture) {
    if (!texture.pixels) return texture;
    texture.inked = InkedPart(*texture.pixels);
    texture.rows_alike = RowsAlike(*texture.pixels);
    return texture;
}

Renderer::Texture Renderer::InkOnly(Texture texture, SDL_Point offset) {
    texture.offset = {static_cast<float>(offset.x), static_cast<float>(offset.y)};
    if (!texture.inked || SDL_RectEmpty(&*texture.inked)) return texture;
    const SDL_Rect inked = *texture.inked;
    if (inked.w == texture.pixels->w && inked.h == texture.pixels->h) return texture;
    std::shared_ptr<void> memory;
    SdlSurface pixels = UnclearedSurface(inked.w, inked.h, memory);
    if (!pixels) return texture;
    CopyPixels(*texture.pixels, inked, *pixels, {0, 0}, {0, 0, inked.w, inked.h});
    Texture copy{std::move(memory), {}, std::move(pixels), {static_cast<float>(inked.w), static_cast<float>(inked.h)}};
    copy.offset = texture.offset + Vec2{static_cast<float>(inked.x), static_cast<float>(inked.y)};
    copy.opaque =
        Intersection({texture.opaque.x - inked.x, texture.opaque.y - inked.y, texture.opaque.w, texture.opaque.h},
                     {0, 0, inked.w, inked.h});
    copy.inked = SDL_Rect{0, 0, inked.w, inked.h};
    copy.rows_alike = RowsAlike(*copy.pixels);
    return copy;
}

Renderer::Renderer(SdlRenderer renderer, Way way) : renderer_(std::move(renderer)), way_(way) {
    if (!renderer_) throw std::runtime_error(std::string("can't draw: ") + SDL_GetError());
    GiveLargeBlocksBack();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Target(), &info);
    has_graphics_card_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

void Renderer::Draw(const DrawList& list, int top, SDL_Surface* surface) {
    // Its own blending and copying takes 32-bit pixels in one order, with or without opacity.
    const bool own_pixels = surface && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                        surface->format->format == SDL_PIXELFORMAT_RGB888);
    surface_ = way_ == Way::kSparing && !has_graphics_card_ && own_pixels ? surface : nullptr;
    const SDL_Rect viewport{0, top, Screen::width, Screen::height};
    top_ = top;
    SDL_RenderSetViewport(Target(), &viewport);
    SDL_RenderSetClipRect(Target(), nullptr);
    clip_in_use_ = {};

    if (surface_) {
        // A new surface, or the same one at a new place or size, has none of the pixels drawn before.
        const std::array<std::intptr_t, 6> drawn_on{reinterpret_cast<std::intptr_t>(surface_),
                                                    reinterpret_cast<std::intptr_t>(surface_->pixels),
                                                    surface_->w,
                                                    surface_->h,
                                                    surface_->pitch,
                                                    top};
        if (drawn_on != drawn_on_) changes_.Forget();
        drawn_on_ = drawn_on;
        changes_.Begin(Screen::width, Screen::height);
    }
    const Coverage::Bands whole{.rects = {SDL_Rect{0, 0, Screen::width, Screen::height}}, .count = 1};
    if (way_ == Way::kSparing) FindVisibleParts(list);
    if (surface_) {
        changes_.Compare();
        SpreadOverWholeItems(list);
    }
    Clear();

    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (item.picture && item.picture.Size() == Vec2{}) item.picture.Pixels();  // Reports the missing asset.
        const Coverage::Bands& visible = way_ == Way::kSparing ? visible_[i] : whole;
        if (item.tint.a <= 0 || visible.count == 0 || !Clip(item.clip)) continue;
        parts_.clear();
        for (int band = 0; band < visible.count; ++band) {
            const SDL_Rect& rect = visible.rects[static_cast<std::size_t>(band)];
            if (surface_ && !changes_.All()) {
                changes_.Within(rect, parts_);
            } else {
                parts_.push_back(rect);
            }
        }
        // What shows as it did is not drawn, but what it is drawn from is still used, as it would be.
        drawn_whole_ = !surface_ || whole_[i] != 0;
        hidden_now_.reset();
        if (surface_ && hidden_of_[i] >= 0) {
            hidden_now_ = CoveredBlocks{hidden_[static_cast<std::size_t>(hidden_of_[i])].data(),
                                        {0, top_},
                                        coverage_.Columns(),
                                        coverage_.Rows(),
                                        Coverage::kBlock};
        }
        item.picture ? DrawPicture(item) : DrawText(item);
    }
    if (surface_) {
        DrawStrokes();
        // One copy larger than the usual room made it larger for a while.
        if (scaled_once_room_.size() > kScaledOnceRoom) {
            scaled_once_room_.resize(kScaledOnceRoom);
            scaled_once_room_.shrink_to_fit();
        }
    }
    pictures_.EndFrame();
    copies_.EndFrame();
    glyphs_.EndFrame();
    rasterised_.EndFrame();
    std::swap(wanted_, wanted_before_);
    wanted_.clear();
}

void Renderer::DrawStrokes() {
    if (surface_) strokes_.Draw(*surface_);
    scaled_once_.clear();
    scaled_once_used_ = 0;
}

/// Fills what is to be drawn anew with the colour around the Screen's column.
void Renderer::Clear() {
    const auto clear = [this] {
        SDL_SetRenderDrawColor(Target(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
        SDL_RenderClear(Target());
    };
    if (!surface_) return clear();
    if (changes_.All()) {
        return strokes_.Then([this, clear] {
            clear();
            SDL_RenderFlush(Target());
        });
    }
    parts_.clear();
    changes_.Within({0, 0, Screen::width, Screen::height}, parts_);
    const Uint32 surround = SDL_MapRGBA(surface_->format, kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    // What an opaque picture covers, it covers wholly.
    for (const SDL_Rect& part : parts_) {
        const Coverage::Bands uncovered = coverage_.Uncovered(part);
        for (int band = 0; band < uncovered.count; ++band) {
            SDL_Rect rect = uncovered.rects[static_cast<std::size_t>(band)];
            rect.y += top_;
            strokes_.Fill(rect, surround);
        }
    }
}

void Renderer::SpreadOverWholeItems(const DrawList& list) {
    for (bool spread = !changes_.All(); spread;) {
        spread = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!whole_[i] || visible_[i].count == 0) continue;
            const Coverage::Bands& visible = visible_[i];
            const bool drawn = std::any_of(visible.rects.begin(), visible.rects.begin() + visible.count,
                                           [&](const SDL_Rect& band) { return changes_.Touches(band); });
            if (drawn && changes_.Spread(reach_[i])) spread = true;
        }
    }
}

/// Where the renderer draws on a surface of its own, it copies, scales and turns pictures there itself, and so keeps
/// their pixels in memory; SDL then has a texture of them only where it must draw them itself.
Renderer::Texture Renderer::Upload(Image image) const {
    if (image.Memory().empty()) return {};
    const int width = image.Width(), height = image.Height();
    // Every renderer takes this order of the channels as it is, and so does a surface of ours.
    for (Pixel& pixel : image.Memory()) std::swap(pixel.r, pixel.b);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    if (surface_) {
        // Over the image's own pixels, which it keeps.
        const auto held = std::make_shared<Image>(std::move(image));
        SdlSurface pixels(SDL_CreateRGBSurfaceWithFormatFrom(held->Memory().data(), width, height, 32, 4 * width,
                                                             SDL_PIXELFORMAT_ARGB8888));
        if (!pixels) return {};
        return Surveyed({held, {}, std::move(pixels), size});
    }
    SdlTexture handle = TextureFrom(image.Memory().data(), width, height, width * 4);
    if (!handle) return {};
    return {{}, std::move(handle), {}, size};
}

SdlTexture Renderer::TextureFrom(const void* pixels, int width, int height, int pitch) const {
    SdlTexture handle(SDL_CreateTexture(Target(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!handle) return {};
    SDL_UpdateTexture(handle.get(), nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return handle;
}

SDL_Texture* Renderer::HandleOf(const Texture& texture, std::uint64_t key) {
    if (texture.handle || !texture.pixels) return texture.handle.get();
    const SDL_Surface& pixels = *texture.pixels;
    return copies_
        .Get(Mixed({key, 1}),
             [&] {
                 return Texture{{}, TextureFrom(pixels.pixels, pixels.w, pixels.h, pixels.pitch), {}, texture.size};
             })
        .handle.get();
}

/// Smooth scaling skips pixels when it shrinks to less than half, so a picture is halved until it nearly fits.
Renderer::Source Renderer::SourceOf(const Picture& picture, Vec2 shown_size) const {
    const Vec2 own = picture.Size();
    const float zoom = picture.Border() > 0 ? 1 : std::max(shown_size.x / own.x, shown_size.y / own.y);
    // Level 0 has two pixels to the reference pixel, as the assets do.
    int level = 0;
    for (float density = 1; level < kMostHalvings && density * 1.1f >= ScreenRateUI::GetY(zoom); density /= 2) ++level;
    return {picture, picture.Id() << 3 | static_cast<unsigned>(level), level};
}

const Renderer::Texture& Renderer::TextureOf(const Source& source) {
    return pictures_.Get(source.key, [&] {
        Image image = source.level == 0 ? source.picture.Pixels() : source.picture.CoarsePixels();
        const float wanted_width = source.picture.Size().x * 2 / static_cast<float>(1 << source.level);
        while (image.Width() > 1 && static_cast<float>(image.Width()) > wanted_width * 1.5f) image = image.Halved();
        image.BleedEdges();
        const SDL_Rect opaque = OpaqueInterior(image);
        std::vector<OpaqueRun> rows = OpaqueRuns(image, opaque);
        Texture texture = Upload(std::move(image));
        texture.opaque = opaque;
        opacity_[source.key] = {texture.size, opaque, std::move(rows)};
        return texture;
    });
}

const Renderer::Texture& Renderer::TextureOf(char32_t character, int pixel_size, int outline) {
    return glyphs_.Get(GlyphKey(character, pixel_size, outline), [&] {
        Font::Glyph glyph = Font::Rasterise(character, pixel_size, outline);
        glyph.image.BleedEdges();
        Texture texture = Upload(std::move(glyph.image));
        texture.offset = glyph.offset;
        return texture;
    });
}

bool Renderer::Clip(Rect clip) {
    item_clip_ = ToPixels(ScreenRateUI::mRect(clip));
    if (SDL_RectEmpty(&item_clip_)) return false;
    UseClip(item_clip_);
    return true;
}

void Renderer::UseClip(const SDL_Rect& clip) {
    if (SDL_RectEquals(&clip, &clip_in_use_)) return;
    SDL_RenderSetClipRect(Target(), &clip);
    clip_in_use_ = clip;
}

void Renderer::FindVisibleParts(const DrawList& list) {
    coverage_.Reset(Screen::width, Screen::height);
    visible_.assign(list.size(), {});
    hidden_of_.assign(list.size(), -1);
    hidden_taken_ = 0;
    if (surface_) {
        whole_.assign(list.size(), 0);
        reach_.assign(list.size(), {});
    }
    for (std::size_t i = list.size(); i-- > 0;) {
        const DrawItem& item = list[i];
        if (item.tint.a <= 0) continue;
        // A text may reach out of its box, by less than this.
        const Rect reach = item.picture ? item.box : item.box.Grown(3 * item.style.size);
        const Rect on_screen = item.transform.Bounds(reach).Intersection(item.clip);
        if (on_screen.IsEmpty()) continue;
        const SDL_Rect around = PixelsAround(ScreenRateUI::mRect(on_screen));
        visible_[i] = coverage_.Uncovered(around);
        if (visible_[i].count == 0) continue;
        if (surface_) {
            // What each block shows is told by what is drawn over it and how.
            const Manner manner = MannerOf(item);
            const std::uint64_t drawn = Mixed({Fingerprint(item), manner.kept, std::uint64_t{manner.whole}});
            for (int band = 0; band < visible_[i].count; ++band) {
                changes_.Add(visible_[i].rects[static_cast<std::size_t>(band)], drawn);
            }
            whole_[i] = manner.whole;
            reach_[i] = around;
            // What lies in front covers, before the picture covers its own blocks.
            if (item.picture && std::fmod(item.transform.degrees, 90.f) != 0 &&
                std::int64_t{around.w} * around.h >= kLargeTurned) {
                if (hidden_taken_ == hidden_.size()) hidden_.emplace_back();
                hidden_[hidden_taken_] = coverage_.Blocks();
                hidden_of_[i] = static_cast<int>(hidden_taken_++);
            }
        }
        CoverOpaquePart(item);
    }
}

void Renderer::CoverOpaqueRows(const std::vector<OpaqueRun>& rows, const SDL_Rect& to, Vec2 scale, float margin,
                               float degrees, const SDL_Rect& clip) {
    constexpr int kBlock = Coverage::kBlock;
    // A band turned covers fewer rows of blocks than it is high, so turned bands are higher and overlap.
    const int height = degrees == 0 ? kBlock : 3 * kBlock;
    const int top = degrees == 0 ? static_cast<int>(std::ceil((static_cast<float>(to.y) + margin) / kBlock)) * kBlock
                                 : static_cast<int>(std::ceil(static_cast<float>(to.y) + margin));
    const auto source_rows = static_cast<int>(rows.size());
    for (int y = top; static_cast<float>(y + height) <= static_cast<float>(to.y + to.h) - margin; y += kBlock) {
        const int first = std::max(0, static_cast<int>(std::floor((static_cast<float>(y - to.y) - margin) / scale.y)));
        const int end = std::min(
            source_rows, static_cast<int>(std::ceil((static_cast<float>(y + height - to.y) + margin) / scale.y)));
        int run_left = 0, run_right = std::numeric_limits<int>::max();
        for (int row = first; row < end && run_left < run_right; ++row) {
            run_left = std::max(run_left, int{rows[static_cast<std::size_t>(row)].first});
            run_right = std::min(run_right, int{rows[static_cast<std::size_t>(row)].end});
        }
        if (first >= end || run_left >= run_right) continue;
        const int x =
            static_cast<int>(std::ceil(static_cast<float>(to.x) + static_cast<float>(run_left) * scale.x + margin));
        const int x_end =
            static_cast<int>(std::floor(static_cast<float>(to.x) + static_cast<float>(run_right) * scale.x - margin));
        if (x_end <= x) continue;
        degrees == 0 ? coverage_.Cover(Intersection({x, y, x_end - x, kBlock}, clip))
                     : CoverTurned(to,
                                   {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x_end - x),
                                    static_cast<float>(height)},
                                   degrees, clip);
    }
}

void Renderer::CoverTurned(const SDL_Rect& to, const Rect& upright, float degrees, const SDL_Rect& clip) {
    // Turned about the centre of where the picture lands, a pixel short all round, as a turned picture lands a pixel
    // apart at most.
    if (upright.width <= 2 || upright.height <= 2) return;
    const double centre_x = to.x + to.w / 2.0, centre_y = to.y + to.h / 2.0;
    coverage_.Cover({.centre_x = centre_x,
                     .centre_y = centre_y,
                     .left = upright.x + 1 - centre_x,
                     .right = upright.Right() - 1 - centre_x,
                     .top = upright.y + 1 - centre_y,
                     .bottom = upright.Bottom() - 1 - centre_y,
                     .degrees = degrees},
                    clip);
}

/// Covers what of the item is sure to be opaque on the Screen, allowing for smooth scaling's blur and for rounding.
void Renderer::CoverOpaquePart(const DrawItem& item) {
    if (!item.picture || item.tint.a < 1) return;
    const Source source = SourceOf(item.picture, item.box.Size() * Magnitude(item.transform.scale));
    const auto known = opacity_.find(source.key);
    if (known == opacity_.end() || SDL_RectEmpty(&known->second.opaque)) return;
    const auto& [size, opaque, rows] = known->second;

    const float border = item.picture.Border();
    const Transform& transform = item.transform;
    Rect box = item.box;
    std::size_t slice = kWhole;
    if (border > 0) {
        // Only the middle, which is the most of any panel.
        if (transform.degrees != 0) return;
        slice = kMiddle;
        const float shown_border = std::min({border, box.width / 2, box.height / 2});
        box = Rect::Between(box.Corner() + Vec2{shown_border, shown_border},
                            Vec2{box.Right(), box.Bottom()} - Vec2{shown_border, shown_border});
    }
    const SDL_Rect from = SourceRect(size, item.picture.Size().x, border, slice);
    if (border > 0 && !Contains(opaque, from)) return;
    const Rect shown = Upright(box, transform);
    SDL_Rect to = Landed(shown, transform.degrees);
    KeepOneToOne(to, shown, from);
    if (SDL_RectEmpty(&to) || SDL_RectEmpty(&from)) return;

    // The opaque part of the source, mirrored as the copy is, in pixels of the Screen.
    SDL_Rect part = Intersection(opaque, from);
    const int flip = FlipOf(transform);
    if (flip & SDL_FLIP_HORIZONTAL) part.x = 2 * from.x + from.w - part.x - part.w;
    if (flip & SDL_FLIP_VERTICAL) part.y = 2 * from.y + from.h - part.y - part.h;
    const float across = static_cast<float>(to.w) / static_cast<float>(from.w);
    const float down = static_cast<float>(to.h) / static_cast<float>(from.h);
    const float margin = std::ceil(std::max(across, down)) + 1;
    const float left = static_cast<float>(to.x) + static_cast<float>(part.x - from.x) * across + margin;
    const float right = static_cast<float>(to.x) + static_cast<float>(part.x + part.w - from.x) * across - margin;
    const float top = static_cast<float>(to.y) + static_cast<float>(part.y - from.y) * down + margin;
    const float bottom = static_cast<float>(to.y) + static_cast<float>(part.y + part.h - from.y) * down - margin;

    const SDL_Rect clip = ToPixels(ScreenRateUI::mRect(item.clip));
    // Of a copy so magnified that what its clip lets through is less than half a pixel of the source, SDL draws
    // nothing.
    if (!has_graphics_card_ && ScaledApart(from, to, transform.degrees, flip) &&
        !ScaledAsSdlScales(from, {static_cast<int>(size.x), static_cast<int>(size.y)}, to, clip)) {
        return;
    }
    if (slice == kWhole && flip == 0 && !rows.empty()) {
        CoverOpaqueRows(rows, to, {across, down}, margin, transform.degrees, clip);
    }
    if (transform.degrees != 0) {
        return CoverTurned(to, Rect{left, top, right - left, bottom - top}, transform.degrees, clip);
    }
    const int x = static_cast<int>(std::ceil(left)), y = static_cast<int>(std::ceil(top));
    const SDL_Rect inside{x, y, static_cast<int>(std::floor(right)) - x, static_cast<int>(std::floor(bottom)) - y};
    if (SDL_RectEmpty(&inside)) return;
    coverage_.Cover(Intersection(inside, clip));
}

void Renderer::DrawPicture(const DrawItem& item) {
    if (item.transform.Bounds(item.box).Intersection(item.clip).IsEmpty()) return;
    const Source source = SourceOf(item.picture, item.box.Size() * Magnitude(item.transform.scale));
    ForEachSlice(item,
                 [&](std::size_t slice, Rect box) { CopyPicture(source, slice, box, item.transform, item.tint); });
}

void Renderer::DrawText(const DrawItem& item) {
    const Rect room = item.transform.Bounds(item.box.Grown(item.style.size / 4)).Intersection(item.clip);
    if (room.IsEmpty()) return;
    const TextLayout layout = LayOutText(item.text, item.style, item.box);
    if (layout.overflows && !Clip(item.transform.Bounds(item.box).Intersection(item.clip))) return;

    const Vec2 zoom = Magnitude(item.transform.scale);
    const int pixel_size = std::min(ScreenRateText::FontSize(layout.size * zoom.y), kLargestGlyph);
    if (pixel_size < 1) return;
    // Glyphs are made at the size at which they are shown, so one of their pixels must cover one of the screen.
    const Vec2 pixel{1 / ScreenRateUI::GetX(zoom.y), 1 / ScreenRateUI::GetY(zoom.y)};

    const int rim_width = item.style.outline.a > 0 ? RimWidth(pixel_size) : 0;

    // Glyphs that are turned one by one dance on their line, so a turned text is made into one picture first.
    if (item.transform.degrees != 0) {
        const Rect box = layout.ink.Grown(static_cast<float>(rim_width + 2) * pixel.y);
        const std::uint64_t key = KeyOf(item, pixel_size);
        const auto glyph_of = [&](char32_t character, int outline) -> const Font::Glyph& {
            return rasterised_
                .Get(GlyphKey(character, pixel_size, outline),
                     [&] { return Rasterised{Font::Rasterise(character, pixel_size, outline)}; })
                .glyph;
        };
        const Texture& texture = glyphs_.Get(
            key, [&] { return Upload(PaintText(layout, box, pixel, rim_width, item.style.outline, glyph_of)); });
        const Rect whole{0, 0, texture.size.x, texture.size.y};
        return CopyTexture(texture, ToPixels(whole), Transform{box.Corner(), pixel}.Bounds(whole), item.transform,
                           item.tint, key);
    }

    const auto draw_glyphs = [&](int outline) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (!room.Grown(2 * layout.size * zoom.y).Contains(item.transform.Apply(glyph.pen))) continue;
            const Texture& texture = TextureOf(glyph.character, pixel_size, outline);
            if (!texture) continue;
            const Rect whole{0, 0, texture.size.x, texture.size.y};
            const Rect box = Transform{glyph.pen, pixel}.Bounds(whole.Moved(texture.offset));
            // Rims overlap, so they fade faster than the glyphs to look as if they faded with them.
            const float opacity = glyph.color.a * item.tint.a;
            const Color rim = item.style.outline * Color{1, 1, 1, glyph.color.a * opacity};
            CopyTexture(texture, ToPixels(whole), box, item.transform, (outline > 0 ? rim : glyph.color) * item.tint);
        }
    };
    if (rim_width > 0) draw_glyphs(rim_width);
    draw_glyphs(0);
}

void Renderer::CopyPicture(const Source& source, std::size_t slice, Rect box, const Transform& transform, Color tint) {
    const Rect shown = Upright(box, transform);
    const Landing landing{shown, Landed(shown, transform.degrees), FlipOf(transform)};
    if (way_ == Way::kSparing && !has_graphics_card_) {
        if (const Texture* kept = Transformed(source, slice, landing, transform.degrees)) {
            // At its offset from the corner where the picture lands.
            const SDL_Rect to{landing.to.x + static_cast<int>(kept->offset.x),
                              landing.to.y + static_cast<int>(kept->offset.y), static_cast<int>(kept->size.x),
                              static_cast<int>(kept->size.y)};
            const SDL_Rect whole{0, 0, to.w, to.h};
            return InEachPart(
                [&] { Blit(*kept, 0, nullptr, OnGrid(to), 0, 0, tint, ShowsOnlyOpaque(*kept, whole, to)); });
        }
    }
    const Texture& texture = TextureOf(source);
    if (!texture) return;
    const SDL_Rect from = SourceRect(texture.size, source.picture.Size().x, source.picture.Border(), slice);
    CopyTexture(texture, from, box, transform, tint, source.key);
}

std::optional<Renderer::KeptCopy> Renderer::KeptCopyOf(const Source& source, std::size_t slice, const Landing& landing,
                                                       float degrees, const SDL_Rect& clip) const {
    const auto known = opacity_.find(source.key);
    if (known == opacity_.end()) return std::nullopt;
    const SDL_Rect from = SourceRect(known->second.size, source.picture.Size().x, source.picture.Border(), slice);
    Landing kept = landing;
    KeepOneToOne(kept.to, kept.shown, from);
    if (SDL_RectEmpty(&kept.to)) return std::nullopt;
    if (degrees == 0) {
        // Copied one to one already; and a copy kept whole stands only for one that SDL scales whole.
        if (kept.to.w == from.w && kept.to.h == from.h) return std::nullopt;
        if (kept.flip != 0) return std::nullopt;
        const Vec2 size = known->second.size;
        const auto scaled =
            ScaledAsSdlScales(from, {static_cast<int>(size.x), static_cast<int>(size.y)}, kept.to, clip);
        if (!scaled || !SDL_RectEquals(&scaled->from, &from) || scaled->to.w != kept.to.w ||
            scaled->to.h != kept.to.h) {
            return std::nullopt;
        }
    }
    const float turn = degrees == 0 ? 0 : TurnKept(degrees, kept.to);
    const std::uint64_t key =
        Mixed({source.key, slice, static_cast<std::uint64_t>(kept.to.w), static_cast<std::uint64_t>(kept.to.h),
               std::bit_cast<std::uint32_t>(turn), static_cast<std::uint64_t>(kept.flip)});
    return KeptCopy{key, from, kept, turn};
}

const Renderer::Texture* Renderer::Transformed(const Source& source, std::size_t slice, const Landing& landing,
                                               float degrees) {
    const auto kept = KeptCopyOf(source, slice, landing, degrees, item_clip_);
    if (!kept) return nullptr;
    if (const Texture* found = copies_.Find(kept->key)) return found;
    if (!wanted_before_.contains(kept->key)) {
        wanted_.insert(kept->key);
        return nullptr;
    }
    const Texture& texture = TextureOf(source);
    if (!texture) return nullptr;
    const Texture& made = copies_.Get(
        kept->key, [&] { return MakeTransformed(texture, source.key, kept->from, kept->landing, kept->degrees); });
    // The copy stands in for the picture, which goes once it is the one shown least lately; one that swells or moves,
    // such as a character or the finger, is soon shown at another size again.
    return made ? &made : nullptr;
}

/// As CopyPicture and CopyTexture will draw it, before they do.
Renderer::Manner Renderer::MannerOf(const DrawItem& item) const {
    const Transform& transform = item.transform;
    // Glyphs are made at the size at which they are shown and copied one to one, and a turned text is turned as one
    // picture.
    if (!item.picture) return {.whole = transform.degrees != 0 && std::fmod(transform.degrees, 90.f) == 0};

    Manner manner;
    const Source source = SourceOf(item.picture, item.box.Size() * Magnitude(transform.scale));
    const auto known = opacity_.find(source.key);
    const SDL_Rect clip = ToPixels(ScreenRateUI::mRect(item.clip));
    ForEachSlice(item, [&](std::size_t slice, Rect box) {
        const Rect shown = Upright(box, transform);
        const Landing landing{shown, Landed(shown, transform.degrees), FlipOf(transform)};
        manner.kept <<= 1;
        const auto kept = KeptCopyOf(source, slice, landing, transform.degrees, clip);
        if (kept && (copies_.Contains(kept->key) || wanted_before_.contains(kept->key))) {
            manner.kept |= 1;
            return;
        }
        if (known == opacity_.end()) {
            manner.whole = true;
            return;
        }
        const SDL_Rect from = SourceRect(known->second.size, item.picture.Size().x, item.picture.Border(), slice);
        SDL_Rect to = landing.to;
        KeepOneToOne(to, shown, from);
        // One too large to scale in memory SDL scales itself, anew for each part that its clip lets through.
        manner.whole =
            manner.whole || !(DrawnInParts(from, to, transform.degrees) ||
                              (ScaledApart(from, to, transform.degrees, landing.flip) && ScaledInMemory({to.w, to.h})));
    });
    return manner;
}

/// Draws the picture as SDL would draw it at that size or angle, into a texture of its own; or, where the renderer
/// draws on a surface of its own, into memory, and turned as the renderer turns what it does not keep.
Renderer::Texture Renderer::MakeTransformed(const Texture& texture, std::uint64_t key, SDL_Rect from,
                                            const Landing& landing, float degrees) {
    const SDL_Rect extent =
        degrees == 0 ? SDL_Rect{0, 0, landing.to.w, landing.to.h} : TurnedExtent(landing.to.w, landing.to.h, degrees);
    const Vec2 size{static_cast<float>(extent.w), static_cast<float>(extent.h)};
    // A turned copy has the same centre as the picture.
    const SDL_Point corner{-((extent.w - landing.to.w) / 2), -((extent.h - landing.to.h) / 2)};
    if (texture.pixels && degrees == 0 && landing.flip == 0) {
        // As SDL scales what it neither blends nor tints.
        // What has ink follows from the picture's, with a pixel and more to spare, as for a copy scaled for one frame;
        // and rows each of one colour, scaled, are each of one colour.
        const std::optional<SDL_Rect> inked = ScaledInk(texture.inked, from, {extent.w, extent.h});
        std::shared_ptr<void> memory;
        SdlSurface pixels = UnclearedSurface(extent.w, extent.h, memory);
        if (!pixels || !ScaleSmoothly(*texture.pixels, from, *pixels, ReadOfScaled(inked, {extent.w, extent.h}))) {
            return {};
        }
        Texture copy{
            std::move(memory), {}, std::move(pixels), size, {}, ScaledOpaquePart(texture.opaque, from, extent)};
        copy.inked = inked;
        copy.rows_alike = texture.rows_alike;
        return copy;
    }
    if (texture.pixels && std::fmod(degrees, 90.f) != 0) {
        // Turned as the renderer turns what it does not keep, after SDL's scaling.
        const Pixels scaled = InMemory(key, texture, from, {landing.to.w, landing.to.h});
        SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, extent.w, extent.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!pixels || !scaled.surface) return {};
        const SDL_Rect inside{-corner.x, -corner.y, landing.to.w, landing.to.h};
        TurnInto(*scaled.surface, scaled.part, inside, degrees, landing.flip, *pixels,
                 scaled.inked ? &*scaled.inked : nullptr);
        return InkOnly(Surveyed({{}, {}, std::move(pixels), size}), corner);
    }
    SDL_Texture* source = HandleOf(texture, key);
    if (!source) return {};
    SdlTexture handle(
        SDL_CreateTexture(Target(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, extent.w, extent.h));
    if (!handle) return {};
    SDL_Rect viewport{};
    SDL_RenderGetViewport(Target(), &viewport);
    SDL_SetRenderTarget(Target(), handle.get());
    SDL_SetRenderDrawColor(Target(), 0, 0, 0, 0);
    SDL_RenderClear(Target());
    // Its pixels are taken as they are, opacity and all.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_FRect inside{static_cast<float>(-corner.x), static_cast<float>(-corner.y),
                           static_cast<float>(landing.to.w), static_cast<float>(landing.to.h)};
    SDL_RenderCopyExF(Target(), source, &from, &inside, degrees, nullptr, static_cast<SDL_RendererFlip>(landing.flip));
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    // On a surface of ours it is copied from memory, with no texture.
    SdlSurface pixels;
    if (surface_) {
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, extent.w, extent.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!pixels ||
            SDL_RenderReadPixels(Target(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
            pixels.reset();
        }
    }
    SDL_SetRenderTarget(Target(), nullptr);
    SDL_RenderSetViewport(Target(), &viewport);
    SDL_RenderSetClipRect(Target(), &clip_in_use_);

    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    const SDL_Rect opaque = degrees == 0 ? ScaledOpaquePart(texture.opaque, from, extent) : SDL_Rect{};
    const Vec2 offset{static_cast<float>(corner.x), static_cast<float>(corner.y)};
    if (pixels) return Surveyed({{}, {}, std::move(pixels), size, offset, opaque});
    return {{}, std::move(handle), {}, size, offset, opaque};
}

void Renderer::CopyTexture(const Texture& texture, SDL_Rect from, Rect box, const Transform& transform, Color tint,
                           std::uint64_t key) {
    const Rect shown = Upright(box, transform);
    SDL_Rect to = Landed(shown, transform.degrees);
    KeepOneToOne(to, shown, from);
    if (SDL_RectEmpty(&to)) return;

    // SDL would turn all of a picture into a new surface first, and then blend it; here only what shows of it is
    // turned, straight onto the surface. A quarter turn SDL makes by moving pixels, quickly and exactly.
    if (surface_ && std::fmod(transform.degrees, 90.f) != 0 && key != 0) {
        // Scaled by SDL first, as SDL itself would before it turns it.
        if (const Pixels pixels = InMemory(key, texture, from, {to.w, to.h}, true, true); pixels.surface) {
            const SDL_Rect landing{to.x, to.y + top_, to.w, to.h};
            return InEachPart([&] {
                // A picture with no opaque part found about its middle is turned without looking for opaque pixels.
                strokes_.Turn(*pixels.surface, pixels.part, landing, transform.degrees, FlipOf(transform),
                              SurfaceClip(), ToBytes(tint), pixels.inked, hidden_now_, !SDL_RectEmpty(&texture.opaque));
            });
        }
    }

    // SDL scales what it neither turns nor mirrors into a surface of its own first, and then blends that; so does the
    // renderer, but blends only what shows.
    const bool one_to_one = to.w == from.w && to.h == from.h && transform.degrees == 0;
    if (surface_ && texture.pixels && key != 0 && ScaledApart(from, to, transform.degrees, FlipOf(transform))) {
        const auto scaled = ScaledAsSdlScales(from, {texture.pixels->w, texture.pixels->h}, to, item_clip_);
        if (!scaled) return;
        const SDL_Point size{scaled->to.w, scaled->to.h};
        if (const Pixels pixels = InMemory(key, texture, scaled->from, size, false, true); pixels.surface) {
            const SDL_Rect opaque = ScaledOpaquePart(texture.opaque, scaled->from, {0, 0, size.x, size.y});
            // Only what has ink, which is all that is scaled.
            const SDL_Rect part = pixels.inked ? Intersection(pixels.part, *pixels.inked) : pixels.part;
            if (SDL_RectEmpty(&part)) return;
            const SDL_Point corner{scaled->to.x + part.x - pixels.part.x, scaled->to.y + part.y - pixels.part.y};
            return InEachPart([&] { BlitPixels(*pixels.surface, part, corner, tint, texture.IsOpaque(), opaque); });
        }
    }

    // A copy one to one or by a graphics card loses nothing to a tighter clip; SDL's own scaling would sample anew, and
    // so it is drawn whole unless only its parts may be.
    const bool sparing = way_ == Way::kSparing && (one_to_one || has_graphics_card_ || !drawn_whole_);

    // What turns or swells moves more smoothly off the pixel grid, where a graphics card draws between pixels.
    const bool off_grid = has_graphics_card_ && (transform.degrees != 0 || Magnitude(transform.scale) != Vec2{1, 1});
    const SDL_FRect place = off_grid ? SDL_FRect{shown.x, shown.y, shown.width, shown.height} : OnGrid(to);
    const auto draw = [&] {
        const bool solid =
            way_ == Way::kSparing && transform.degrees == 0 &&
            (texture.IsOpaque() || (one_to_one && !has_graphics_card_ && ShowsOnlyOpaque(texture, from, to)));
        Blit(texture, key, &from, place, transform.degrees, FlipOf(transform), tint, solid);
    };
    if (sparing) return InEachPart(draw);
    if (parts_.empty()) return;
    UseClip(item_clip_);
    draw();
}

void Renderer::InEachPart(const auto& draw) {
    for (const SDL_Rect& part : parts_) {
        const SDL_Rect clip = Intersection(item_clip_, part);
        if (SDL_RectEmpty(&clip)) continue;
        UseClip(clip);
        draw();
    }
}

Renderer::Pixels Renderer::InMemory(std::uint64_t key, const Texture& texture, SDL_Rect from, SDL_Point size,
                                    bool may_keep, bool for_strokes) {
    if (!texture.pixels) return {};
    if (from.w == size.x && from.h == size.y) return {texture.pixels.get(), from, texture.inked};
    const std::optional<SDL_Rect> inked = ScaledInk(texture.inked, from, size);

    // Scaled smoothly with SDL's sums, as SDL scales before it turns; kept when it was wanted at that size in the frame
    // before.
    const std::uint64_t scaled_key = Mixed({key, static_cast<std::uint64_t>(from.x), static_cast<std::uint64_t>(from.y),
                                            static_cast<std::uint64_t>(from.w), static_cast<std::uint64_t>(from.h),
                                            static_cast<std::uint64_t>(size.x), static_cast<std::uint64_t>(size.y)});
    const SDL_Rect whole{0, 0, size.x, size.y};
    if (const Texture* kept = copies_.Find(scaled_key)) return {kept->pixels.get(), whole, inked};
    if (!may_keep || !wanted_before_.contains(scaled_key)) {
        if (may_keep) wanted_.insert(scaled_key);
        // In room that lasts from frame to frame, which SDL would clear first at every copy. Where it is full, what is
        // drawn from it is drawn first.
        const auto pixels = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
        if (!ScaledInMemory(size)) return {};
        if (scaled_once_used_ + pixels > scaled_once_room_.size()) {
            DrawStrokes();
            scaled_once_room_.resize(std::max(kScaledOnceRoom, pixels));
        }
        SdlSurface& scaled = scaled_once_.emplace_back(SDL_CreateRGBSurfaceWithFormatFrom(
            &scaled_once_room_[scaled_once_used_], size.x, size.y, 32, 4 * size.x, SDL_PIXELFORMAT_ARGB8888));
        scaled_once_used_ += pixels;
        if (!scaled) return {};
        if (for_strokes) {
            strokes_.Stretch(*texture.pixels, from, *scaled, ReadOfScaled(inked, size));
        } else if (!ScaleSmoothly(*texture.pixels, from, *scaled, ReadOfScaled(inked, size))) {
            return {};
        }
        return {scaled.get(), whole, inked};
    }
    std::shared_ptr<void> memory;
    SdlSurface scaled = UnclearedSurface(size.x, size.y, memory);
    if (!scaled || !ScaleSmoothly(*texture.pixels, from, *scaled, ReadOfScaled(inked, size))) return {};
    const Vec2 shown{static_cast<float>(size.x), static_cast<float>(size.y)};
    return {copies_.Get(scaled_key,
                        [&] {
                            return Texture{std::move(memory), {}, std::move(scaled), shown};
                        })
                .pixels.get(),
            whole, inked};
}

/// Whether all that the clip lets through of a copy one to one lies in the texture's opaque part. Blending such pixels
/// would only copy them, at greater cost.
bool Renderer::ShowsOnlyOpaque(const Texture& texture, SDL_Rect from, SDL_Rect to) const {
    const SDL_Rect shown = Intersection(to, clip_in_use_);
    if (SDL_RectEmpty(&shown)) return false;
    return Contains(texture.opaque, {from.x + shown.x - to.x, from.y + shown.y - to.y, shown.w, shown.h});
}

/// What SDL's software renderer does to copy one to one, but blended by a quicker hand with SDL's sums, and the opaque
/// part of a large copy only copied: blending would copy those pixels too, a few at a time.
void Renderer::BlitPixels(SDL_Surface& pixels, const SDL_Rect& part, SDL_Point corner, Color tint, bool solid,
                          const SDL_Rect& opaque_part, bool rows_alike) {
    const SDL_Rect clip = SurfaceClip();
    const SDL_Color tinted = ToBytes(tint);
    if (tinted.r != 255 || tinted.g != 255 || tinted.b != 255 || tinted.a != 255) {
        return strokes_.Tint(pixels, part, corner, clip, tinted, rows_alike);
    }
    const auto copy = [&](const SDL_Rect& within, SDL_BlendMode mode) {
        if (mode == SDL_BLENDMODE_BLEND) return strokes_.Blend(pixels, part, corner, within, rows_alike);
        strokes_.Copy(pixels, part, corner, within);
    };
    const SDL_Rect opaque = Intersection(
        clip, {corner.x + opaque_part.x - part.x, corner.y + opaque_part.y - part.y, opaque_part.w, opaque_part.h});
    if (solid || opaque.w * opaque.h < kLargePicture)
        return copy(clip, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(opaque, SDL_BLENDMODE_NONE);
    // The rest of the clip: above and below the opaque part, and beside it.
    const int right = clip.x + clip.w, bottom = clip.y + clip.h;
    for (const SDL_Rect& around : {SDL_Rect{clip.x, clip.y, clip.w, opaque.y - clip.y},
                                   SDL_Rect{clip.x, opaque.y + opaque.h, clip.w, bottom - opaque.y - opaque.h},
                                   SDL_Rect{clip.x, opaque.y, opaque.x - clip.x, opaque.h},
                                   SDL_Rect{opaque.x + opaque.w, opaque.y, right - opaque.x - opaque.w, opaque.h}}) {
        if (!SDL_RectEmpty(&around)) copy(around, SDL_BLENDMODE_BLEND);
    }
}

void Renderer::Blit(const Texture& texture, std::uint64_t key, const SDL_Rect* from, const SDL_FRect& place,
                    double degrees, int flip, Color tint, bool solid) {
    // A glyph, with no key, is copied one to one even where rounding would stretch it by a pixel.
    const bool as_it_is = degrees == 0 && flip == 0 &&
                          (!from || (from->w == static_cast<int>(place.w) && from->h == static_cast<int>(place.h)));
    if (texture.pixels && (as_it_is || key == 0)) {
        SDL_Rect part = from ? *from : SDL_Rect{0, 0, texture.pixels->w, texture.pixels->h};
        SDL_Point corner{static_cast<int>(place.x), static_cast<int>(place.y) + top_};
        // Blending a wholly clear pixel leaves the one under it as it is, so what is clear all round is left out; a
        // copy that is not blended shows only opaque pixels.
        if (texture.inked) {
            const SDL_Rect inked = Intersection(part, *texture.inked);
            if (SDL_RectEmpty(&inked)) return;
            corner.x += inked.x - part.x;
            corner.y += inked.y - part.y;
            part = inked;
        }
        return BlitPixels(*texture.pixels, part, corner, tint, solid, texture.opaque, texture.rows_alike);
    }
    SDL_Texture* handle = HandleOf(texture, key);
    if (!handle) return;
    const auto draw = [this, handle, part = from ? std::optional(*from) : std::nullopt, place, degrees, flip,
                       tinted = ToBytes(tint), solid] {
        SDL_SetTextureColorMod(handle, tinted.r, tinted.g, tinted.b);
        SDL_SetTextureAlphaMod(handle, tinted.a);
        const bool copies = solid && tinted.a == 255;
        if (copies) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(Target(), handle, part ? &*part : nullptr, &place, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        if (copies) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    };
    if (!surface_) return draw();
    // Among the renderer's own drawing, in its clip; SDL may hold back what it is given until it must draw, and here
    // it must land before what comes next.
    strokes_.Then([this, draw, clip = clip_in_use_] {
        SDL_RenderSetClipRect(Target(), &clip);
        draw();
        SDL_RenderFlush(Target());
    });
}

SDL_Rect Renderer::SurfaceClip() const {
    return {clip_in_use_.x, clip_in_use_.y + top_, clip_in_use_.w, clip_in_use_.h};
}

SDL_Point Renderer::TargetSize() const {
    if (surface_) return {surface_->w, surface_->h};
    SDL_Point size{};
    SDL_GetRendererOutputSize(Target(), &size.x, &size.y);
    return size;
}

std::optional<Renderer::ScaledPart> Renderer::ScaledAsSdlScales(const SDL_Rect& from, SDL_Point size,
                                                                const SDL_Rect& on_screen_to,
                                                                const SDL_Rect& on_screen) const {
    const SDL_Point target = TargetSize();
    const SDL_Rect to{on_screen_to.x, on_screen_to.y + top_, on_screen_to.w, on_screen_to.h};
    if (to.x < 0 || to.y < 0 || to.x + to.w > target.x || to.y + to.h > target.y) return ScaledPart{from, to};
    // SDL cuts the clip to the Screen and to what it draws on.
    const SDL_Rect viewport{0, top_, Screen::width, Screen::height};
    const SDL_Rect clip =
        Intersection(Intersection({on_screen.x, on_screen.y + top_, on_screen.w, on_screen.h}, viewport),
                     {0, 0, target.x, target.y});
    // One axis at a time: the source's edges and the target's, which the clip cuts.
    const auto cut = [](int source_start, int source_length, int start, int length, int clip_start, int clip_length) {
        const double scale = static_cast<double>(length) / source_length;
        double source_low = source_start, source_high = source_start + source_length;
        double low = start - clip_start, high = start + length - clip_start;
        if (low < 0) {
            source_low -= low / scale;
            low = 0;
        }
        if (high > clip_length) {
            source_high -= (high - clip_length) / scale;
            high = clip_length;
        }
        const auto whole = [](double value) { return static_cast<int>(std::round(value)); };
        return std::array{whole(source_low), whole(source_high - source_low), whole(low + clip_start),
                          whole(high - low)};
    };
    const auto [source_x, source_w, x, w] = cut(from.x, from.w, to.x, to.w, clip.x, clip.w);
    const auto [source_y, source_h, y, h] = cut(from.y, from.h, to.y, to.h, clip.y, clip.h);
    const ScaledPart part{Intersection({source_x, source_y, source_w, source_h}, {0, 0, size.x, size.y}),
                          Intersection({x, y, w, h}, clip)};
    if (SDL_RectEmpty(&part.from) || SDL_RectEmpty(&part.to)) return std::nullopt;
    return part;
}
