#include "engine/blend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

/// `value` / 255, rounded down, for every value up to 255 × 255.
std::uint16_t Div255(unsigned value) {
    return static_cast<std::uint16_t>((value + 1 + (value >> 8)) >> 8);
}

/// Bytes in memory, for ARGB8888 on a little-endian machine: blue, green, red, opacity.
[[gnu::optimize("O3")]] void BlendRow(const std::uint8_t* __restrict source, std::uint8_t* __restrict target,
                                      int pixels, SDL_Color tint) {
    for (int i = 0; i < 4 * pixels; i += 4) {
        // Tinted first, then weighed by its own opacity, as SDL does; x × 255 / 255 is x, so opaque pixels come out
        // as they would where SDL leaves that step out.
        const std::uint16_t opacity = Div255(source[i + 3] * unsigned{tint.a});
        const auto channel = [&](int at, Uint8 tinted) {
            const std::uint16_t own = Div255(Div255(source[i + at] * unsigned{tinted}) * unsigned{opacity});
            target[i + at] = static_cast<std::uint8_t>(own + Div255((255u - opacity) * target[i + at]));
        };
        channel(0, tint.b);
        channel(1, tint.g);
        channel(2, tint.r);
        target[i + 3] = static_cast<std::uint8_t>(opacity + Div255((255u - opacity) * target[i + 3]));
    }
}

/// One pixel of BlendRow's.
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

    // From a pixel's centre on the target back into the source, in the source's pixels.
    const double across = static_cast<double>(from.w) / to.w, down = static_cast<double>(from.h) / to.h;
    const double mirror_x = (flip & SDL_FLIP_HORIZONTAL) ? -1 : 1, mirror_y = (flip & SDL_FLIP_VERTICAL) ? -1 : 1;
    const auto* source_bytes = static_cast<const std::uint8_t*>(source.pixels);
    auto* target_bytes = static_cast<std::uint8_t*>(target.pixels);
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, from.x, from.x + from.w - 1);
        y = std::clamp(y, from.y, from.y + from.h - 1);
        return source_bytes + y * source.pitch + 4 * x;
    };
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const double dx = x + 0.5 - centre_x, dy = y + 0.5 - centre_y;
            const double u = mirror_x * (dx * cos + dy * sin), v = mirror_y * (dy * cos - dx * sin);
            const double source_x = (u + to.w / 2.0) * across - 0.5, source_y = (v + to.h / 2.0) * down - 0.5;
            if (source_x < -0.5 || source_y < -0.5 || source_x > from.w - 0.5 || source_y > from.h - 0.5) continue;
            const int left = static_cast<int>(std::floor(source_x)), top = static_cast<int>(std::floor(source_y));
            const double right_share = source_x - left, lower_share = source_y - top;
            const std::uint8_t* corners[4] = {
                texel(from.x + left, from.y + top), texel(from.x + left + 1, from.y + top),
                texel(from.x + left, from.y + top + 1), texel(from.x + left + 1, from.y + top + 1)};
            const double weights[4] = {(1 - right_share) * (1 - lower_share), right_share * (1 - lower_share),
                                       (1 - right_share) * lower_share, right_share * lower_share};
            std::uint8_t sampled[4];
            for (int channel = 0; channel < 4; ++channel) {
                double sum = 0;
                for (int corner = 0; corner < 4; ++corner) sum += weights[corner] * corners[corner][channel];
                sampled[channel] = static_cast<std::uint8_t>(std::lround(std::min(sum, 255.0)));
            }
            BlendPixel(sampled, target_bytes + y * target.pitch + 4 * x, tint);
        }
    }
}
