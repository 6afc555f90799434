#include "engine/blend.h"

#include <cstdint>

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
