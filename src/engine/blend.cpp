#include "engine/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

/// `value` / 255, rounded down, for every value up to 255 × 255.
std::uint16_t Div255(unsigned value) {
    return static_cast<std::uint16_t>((value + 1 + (value >> 8)) >> 8);
}

/// Bytes in memory, for ARGB8888 on a little-endian machine: blue, green, red, opacity. Tinted first, then weighed by
/// its own opacity, as SDL does; x × 255 / 255 is x, so opaque pixels come out as they would where SDL leaves that
/// step out.
void BlendPixel(const std::uint8_t* source, std::uint8_t* target, SDL_Color tint) {
    const std::uint16_t opacity = Div255(source[3] * unsigned{tint.a});
    const std::uint16_t clear = 255 - opacity;
    target[0] = static_cast<std::uint8_t>(Div255(Div255(source[0] * unsigned{tint.b}) * unsigned{opacity}) +
                                          Div255(clear * unsigned{target[0]}));
    target[1] = static_cast<std::uint8_t>(Div255(Div255(source[1] * unsigned{tint.g}) * unsigned{opacity}) +
                                          Div255(clear * unsigned{target[1]}));
    target[2] = static_cast<std::uint8_t>(Div255(Div255(source[2] * unsigned{tint.r}) * unsigned{opacity}) +
                                          Div255(clear * unsigned{target[2]}));
    target[3] = static_cast<std::uint8_t>(opacity + Div255(clear * unsigned{target[3]}));
}

/// The share `share` / 256 of the way from one pixel to another, all four channels at once, rounded down.
std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t stay = 256 - share;
    const std::uint32_t red_blue = (((from & 0xFF00FF) * stay + (to & 0xFF00FF) * share) >> 8) & 0xFF00FF;
    const std::uint32_t alpha_green = (((from >> 8) & 0xFF00FF) * stay + ((to >> 8) & 0xFF00FF) * share) & 0xFF00FF00;
    return red_blue | alpha_green;
}

/// BlendPixel along a row, two pixels at a time where the processor can.
void BlendRow(const std::uint8_t* source, std::uint8_t* target, int pixels, SDL_Color tint) {
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tints = _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
    const __m128i opacities = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i tint_opacity = _mm_set1_epi16(tint.a);
    const auto div255 = [&](__m128i value) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(value, one), _mm_srli_epi16(value, 8)), 8);
    };
    for (; done + 2 <= pixels; done += 2) {
        // Two pixels, a channel in each 16-bit lane.
        const __m128i own =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + 4 * done)), zero);
        const __m128i under =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(target + 4 * done)), zero);
        const __m128i own_opacity =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i opacity = div255(_mm_mullo_epi16(own_opacity, tint_opacity));
        const __m128i weighed = div255(_mm_mullo_epi16(div255(_mm_mullo_epi16(own, tints)), opacity));
        const __m128i over = _mm_or_si128(_mm_andnot_si128(opacities, weighed), _mm_and_si128(opacities, opacity));
        const __m128i blended = _mm_add_epi16(over, div255(_mm_mullo_epi16(_mm_sub_epi16(full, opacity), under)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + 4 * done), _mm_packus_epi16(blended, zero));
    }
#endif
    for (; done < pixels; ++done) BlendPixel(source + 4 * done, target + 4 * done, tint);
}

}  // namespace

void BlendTinted(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip,
                 SDL_Color tint) {
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect area{at.x, at.y, from.w, from.h};
    if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;
    // The part of the source that lands there, which must lie inside it.
    const int left = from.x + area.x - at.x, top = from.y + area.y - at.y;
    if (left < 0 || top < 0 || left + area.w > source.w || top + area.h > source.h) return;
    const auto* source_bytes = static_cast<const std::uint8_t*>(source.pixels);
    auto* target_bytes = static_cast<std::uint8_t*>(target.pixels);
    for (int row = 0; row < area.h; ++row) {
        BlendRow(source_bytes + (top + row) * source.pitch + 4 * left,
                 target_bytes + (area.y + row) * target.pitch + 4 * area.x, area.w, tint);
    }
}

void BlendTurned(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                 SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians), sin = std::sin(radians);
    const double centre_x = to.x + to.w / 2.0, centre_y = to.y + to.h / 2.0;
    const double reach = std::abs(to.w * cos) / 2 + std::abs(to.h * sin) / 2 + 1;
    const double reach_down = std::abs(to.w * sin) / 2 + std::abs(to.h * cos) / 2 + 1;
    const SDL_Rect bounds{static_cast<int>(std::floor(centre_x - reach)),
                          static_cast<int>(std::floor(centre_y - reach_down)), static_cast<int>(2 * reach) + 2,
                          static_cast<int>(2 * reach_down) + 2};
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&bounds, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;

    // From a pixel's centre on the target back into the source, in the source's pixels: linear along a row, so it is
    // stepped in fixed point with 16 bits of fraction.
    constexpr double kUnit = 65536;
    const double across = static_cast<double>(from.w) / to.w, down = static_cast<double>(from.h) / to.h;
    const double mirror_x = (flip & SDL_FLIP_HORIZONTAL) ? -1 : 1, mirror_y = (flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const auto step_x = std::llround(mirror_x * cos * across * kUnit);
    const auto step_y = std::llround(-mirror_y * sin * down * kUnit);
    const std::int64_t lowest = -kUnit / 2, right_end = std::llround((from.w - 0.5) * kUnit),
                       bottom_end = std::llround((from.h - 0.5) * kUnit);
    const auto* source_bytes = static_cast<const std::uint8_t*>(source.pixels);
    auto* target_bytes = static_cast<std::uint8_t*>(target.pixels);
    const int last_x = from.w - 1, last_y = from.h - 1;
    const std::uint8_t* corner = source_bytes + from.y * source.pitch + 4 * from.x;
    const auto texel = [&](int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(source_bytes +
                                                       (from.y + std::clamp(y, 0, last_y)) * source.pitch +
                                                       4 * (from.x + std::clamp(x, 0, last_x)));
    };
    // A row is sampled first, with nothing where the picture is not, and then blended as BlendTinted blends.
    static thread_local std::vector<std::uint32_t> row;
    row.assign(static_cast<std::size_t>(area.w), 0);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const double dx = area.x + 0.5 - centre_x, dy = y + 0.5 - centre_y;
        std::int64_t source_x = std::llround(((mirror_x * (dx * cos + dy * sin) + to.w / 2.0) * across - 0.5) * kUnit);
        std::int64_t source_y = std::llround(((mirror_y * (dy * cos - dx * sin) + to.h / 2.0) * down - 0.5) * kUnit);
        for (int x = 0; x < area.w; ++x, source_x += step_x, source_y += step_y) {
            std::uint32_t& sampled = row[static_cast<std::size_t>(x)];
            sampled = 0;
            if (source_x < lowest || source_y < lowest || source_x > right_end || source_y > bottom_end) continue;
            const auto left = static_cast<int>(source_x >> 16), top = static_cast<int>(source_y >> 16);
            const auto right_share = static_cast<std::uint32_t>((source_x >> 8) & 255);
            const auto lower_share = static_cast<std::uint32_t>((source_y >> 8) & 255);
            if (left >= 0 && top >= 0 && left < last_x && top < last_y) {
                const auto* upper = reinterpret_cast<const std::uint32_t*>(corner + top * source.pitch) + left;
                const auto* lower = reinterpret_cast<const std::uint32_t*>(corner + (top + 1) * source.pitch) + left;
                sampled = Between(Between(upper[0], upper[1], right_share), Between(lower[0], lower[1], right_share),
                                  lower_share);
            } else {
                // At the edge the nearest pixels inside stand in for those outside.
                sampled = Between(Between(texel(left, top), texel(left + 1, top), right_share),
                                  Between(texel(left, top + 1), texel(left + 1, top + 1), right_share), lower_share);
            }
        }
        BlendRow(reinterpret_cast<const std::uint8_t*>(row.data()), target_bytes + y * target.pitch + 4 * area.x,
                 area.w, tint);
    }
}
