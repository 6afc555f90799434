/*
 * Converts between PNG or JPEG bytes and pixels through SDL_image, and prepares pixels for smooth
 * scaling. Decoding reads the claimed size from the header first and starts a decoder only if that
 * passes. Both directions go through an SDL surface that borrows the image's own memory, which
 * works because the rows lie top first, as SDL expects. Coordinates count rows from the bottom, so
 * code that uses them goes through IndexOf.
 */
#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/sdl.h"

namespace {

using SdlStream = std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>>;

// Inclusive. A square of this side takes 4096 * 4096 * 4 bytes, which is 64 MiB.
constexpr std::uint32_t kLongestSide = 4096;

// Bytes past the end are left out, so a read wholly outside gives 0; the clamp keeps substr from
// throwing. 01 00 reads as 256. Without the unsigned cast a byte from 0x80 up could smear its sign
// over the value.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

// The first chunk follows 8 bytes of signature and 4 of length, so its name stands at 12, the
// width at 16 and the height at 20.
bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && bytes.find("IHDR") == 12;
}

/// The longer side that a PNG or JPEG claims. A few bytes from outside could otherwise ask for gigabytes.
std::optional<std::uint32_t> ClaimedSide(std::string_view bytes) {
    if (IsPng(bytes)) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A segment's length counts its own two bytes but not the two of the marker, hence the extra
    // 2: length 16 at offset 2 leads to 20. Cut-off input ends the walk, as reads past the end
    // give 0.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool starts_frame = marker >= 0xC0 && marker <= 0xC2;
        // After the marker come two bytes of length and one of precision, then the height and the
        // width.
        if (starts_frame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        // Past anything but tables and notes, the decoder might find another frame than this walk does.
        const bool is_skippable = marker == 0xC4 || (marker >= 0xDB && marker <= 0xFE);
        if (!is_skippable) break;
    }
    return std::nullopt;
}

/// Colours count by their opacity, so that a transparent pixel's black does not darken the result.
Pixel Average(const std::array<Pixel, 4>& pixels) {
    // One opaque red pixel among three clear ones stays fully red, with opacity (255 + 2) / 4 =
    // 64. The sums reach at most 4 * 255 * 255, far below overflow.
    unsigned r = 0, g = 0, b = 0, a = 0;
    for (const Pixel pixel : pixels) {
        r += unsigned{pixel.r} * pixel.a;
        g += unsigned{pixel.g} * pixel.a;
        b += unsigned{pixel.b} * pixel.a;
        a += pixel.a;
    }
    if (a == 0) return {};
    const auto byte = [](unsigned value) { return static_cast<std::uint8_t>(value); };
    return {byte(r / a), byte(g / a), byte(b / a), byte((a + 2) / 4)};
}

}  // namespace

// Copies nothing: the image must outlive the surface and keep its size. The const_cast also lets
// ImageOf draw into its image through such a view.
SdlSurface ViewOf(const Image& image) {
    auto* memory = const_cast<Pixel*>(image.Memory().data());
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(memory, image.Width(), image.Height(), 32, image.Width() * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

Image ImageOf(SDL_Surface& surface) {
    if (surface.w == 0 || surface.h == 0) return {};
    Image image(surface.w, surface.h);
    // Blending would multiply the colours by their opacity on the way into the transparent image;
    // this copies all four channels as they are.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, ViewOf(image).get(), nullptr) != 0) return {};
    return image;
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const auto side = ClaimedSide(bytes);
    if (!side || *side > kLongestSide) return std::nullopt;
    // Left to guess, SDL_image would find an SVG anywhere in the bytes, and believe its size.
    const SdlStream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // ClaimedSide has turned away all else, so what is not a PNG here begins as a JPEG.
    const SdlSurface surface(IsPng(bytes) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!surface) return std::nullopt;
    return ImageOf(*surface);
}

std::string Image::EncodePng() const {
    // Even pixels that don't compress at all grow by less than this.
    std::string png(pixels_.size() * 5 + static_cast<std::size_t>(height_) + 1024, '\0');
    const SdlStream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    // The 0 leaves closing the stream to its owner, which would otherwise close it a second time.
    if (IMG_SavePNG_RW(ViewOf(*this).get(), stream.get(), 0) != 0) throw std::runtime_error(IMG_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

Image Image::Halved() const {
    // With an odd side the last row or column is paired with itself: width 5 gives 3 columns, and
    // the last one averages column 4 twice.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* lower = &pixels_[IndexOf(0, 2 * y)];
        const Pixel* upper = &pixels_[IndexOf(0, std::min(2 * y + 1, height_ - 1))];
        Pixel* row = &half.pixels_[half.IndexOf(0, y)];
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width_ - 1);
            row[x] = Average({lower[left], lower[right], upper[left], upper[right]});
        }
    }
    return half;
}

void Image::BleedEdges() {
    const auto lend = [](Pixel from, Pixel& to) {
        // The opacity stays 0, so a pixel that was lent a colour never lends it on. The second
        // round, between rows, may replace a colour lent in the first.
        if (to.a == 0 && from.a != 0) to = {from.r, from.g, from.b, 0};
    };
    for (const std::size_t step : {std::size_t{1}, static_cast<std::size_t>(width_)}) {
        for (std::size_t i = step; i < pixels_.size(); ++i) {
            lend(pixels_[i - step], pixels_[i]);
            lend(pixels_[i], pixels_[i - step]);
        }
    }
}
