#include "engine/blend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/processor.h"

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

/// As SDL blends a pixel onto another where it is neither tinted nor faded: an opaque pixel is copied and a clear one
/// leaves the other as it is; the rest are weighed by their opacity / 256, and the opacity itself by 255 / 256.
void BlendUntintedPixel(const std::uint8_t* source, std::uint8_t* target) {
    const unsigned opacity = source[3];
    if (opacity == 0) return;
    if (opacity == 255) {
        std::memcpy(target, source, 4);
        return;
    }
    const unsigned clear = 255 - opacity;
    for (int channel = 0; channel < 3; ++channel) {
        target[channel] = static_cast<std::uint8_t>((source[channel] * opacity >> 8) + (target[channel] * clear >> 8));
    }
    target[3] = static_cast<std::uint8_t>((opacity * 255 >> 8) + (target[3] * clear >> 8));
}

#if defined(__x86_64__)
/// Whether the processor has AVX2, to blend eight pixels at a time and scale four.
const bool kEightAtATime = HasAvx2();

/// Two pixels in each half, a channel in each 16-bit lane, blended as BlendUntintedPixel blends what is neither clear
/// nor opaque.
__attribute__((target("avx2"))) __m256i BlendUntintedTwice(__m256i own, __m256i under) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i opacity_lanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i opacity =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i over = _mm256_srli_epi16(_mm256_mullo_epi16(own, _mm256_or_si256(opacity, opacity_lanes)), 8);
    return _mm256_add_epi16(over, _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(full, opacity), under), 8));
}

/// BlendUntintedRow eight pixels at a time, as far as it goes; returns how far.
__attribute__((target("avx2"))) int BlendUntintedEights(const std::uint8_t* source, std::uint8_t* target, int pixels) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(255);
    int done = 0;
    for (; done + 8 <= pixels; done += 8) {
        const __m256i own = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 4 * done));
        const __m256i opacity = _mm256_srli_epi32(own, 24);
        const __m256i clear = _mm256_cmpeq_epi32(opacity, zero);
        if (_mm256_movemask_epi8(clear) == -1) continue;
        auto* place = reinterpret_cast<__m256i*>(target + 4 * done);
        const __m256i solid = _mm256_cmpeq_epi32(opacity, opaque);
        if (_mm256_movemask_epi8(solid) == -1) {
            _mm256_storeu_si256(place, own);
            continue;
        }
        const __m256i under = _mm256_loadu_si256(place);
        // Within each half of the register, as the unpacking is, so the pixels come back in their order.
        const __m256i blended =
            _mm256_packus_epi16(BlendUntintedTwice(_mm256_unpacklo_epi8(own, zero), _mm256_unpacklo_epi8(under, zero)),
                                BlendUntintedTwice(_mm256_unpackhi_epi8(own, zero), _mm256_unpackhi_epi8(under, zero)));
        const __m256i copied = _mm256_blendv_epi8(blended, own, solid);
        _mm256_storeu_si256(place, _mm256_blendv_epi8(copied, under, clear));
    }
    return done;
}
#endif

/// BlendUntintedPixel along a row, eight or four pixels at a time where the processor can.
void BlendUntintedRow(const std::uint8_t* source, std::uint8_t* target, int pixels) {
    int done = 0;
#if defined(__x86_64__)
    if (kEightAtATime) done = BlendUntintedEights(source, target, pixels);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i opacity_lanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    // Two pixels, a channel in each 16-bit lane.
    const auto blend_two = [&](__m128i own, __m128i under) {
        const __m128i opacity =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i over = _mm_srli_epi16(_mm_mullo_epi16(own, _mm_or_si128(opacity, opacity_lanes)), 8);
        return _mm_add_epi16(over, _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(full, opacity), under), 8));
    };
    for (; done + 4 <= pixels; done += 4) {
        const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * done));
        const __m128i opacity = _mm_srli_epi32(own, 24);
        const __m128i clear = _mm_cmpeq_epi32(opacity, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        auto* place = reinterpret_cast<__m128i*>(target + 4 * done);
        const __m128i solid = _mm_cmpeq_epi32(opacity, opaque);
        if (_mm_movemask_epi8(solid) == 0xFFFF) {
            _mm_storeu_si128(place, own);
            continue;
        }
        const __m128i under = _mm_loadu_si128(place);
        const __m128i blended =
            _mm_packus_epi16(blend_two(_mm_unpacklo_epi8(own, zero), _mm_unpacklo_epi8(under, zero)),
                             blend_two(_mm_unpackhi_epi8(own, zero), _mm_unpackhi_epi8(under, zero)));
        const __m128i copied = _mm_or_si128(_mm_and_si128(solid, own), _mm_andnot_si128(solid, blended));
        _mm_storeu_si128(place, _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, copied)));
    }
#endif
    for (; done < pixels; ++done) BlendUntintedPixel(source + 4 * done, target + 4 * done);
}

/// The share `share` / 256 of the way from one pixel to another, all four channels at once, rounded down.
std::uint32_t Between(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const std::uint32_t stay = 256 - share;
    const std::uint32_t red_blue = (((from & 0xFF00FF) * stay + (to & 0xFF00FF) * share) >> 8) & 0xFF00FF;
    const std::uint32_t alpha_green = (((from >> 8) & 0xFF00FF) * stay + ((to >> 8) & 0xFF00FF) * share) & 0xFF00FF00;
    return red_blue | alpha_green;
}

#if defined(__x86_64__)
/// value / 255 rounded down, as in BlendRow.
__attribute__((target("avx2"))) __m256i Div255(__m256i value) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(value, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

/// Two pixels in each half, a channel in each 16-bit lane, blended as BlendPixel blends them.
__attribute__((target("avx2"))) __m256i BlendTintedTwice(__m256i own, __m256i under, __m256i tints,
                                                         __m256i tint_opacity) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i opacities = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    const __m256i own_opacity =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i opacity = Div255(_mm256_mullo_epi16(own_opacity, tint_opacity));
    const __m256i weighed = Div255(_mm256_mullo_epi16(Div255(_mm256_mullo_epi16(own, tints)), opacity));
    const __m256i over = _mm256_blendv_epi8(weighed, opacity, opacities);
    return _mm256_add_epi16(over, Div255(_mm256_mullo_epi16(_mm256_sub_epi16(full, opacity), under)));
}

/// BlendRow eight pixels at a time, as far as it goes; returns how far.
__attribute__((target("avx2"))) int BlendTintedEights(const std::uint8_t* source, std::uint8_t* target, int pixels,
                                                      SDL_Color tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tints = _mm256_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255, tint.b, tint.g,
                                            tint.r, 255, tint.b, tint.g, tint.r, 255);
    const __m256i tint_opacity = _mm256_set1_epi16(tint.a);
    int done = 0;
    for (; done + 8 <= pixels; done += 8) {
        const __m256i own = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 4 * done));
        // Blending a clear pixel leaves the one under it as it is, whatever the tint.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_srli_epi32(own, 24), zero)) == -1) continue;
        auto* place = reinterpret_cast<__m256i*>(target + 4 * done);
        const __m256i under = _mm256_loadu_si256(place);
        _mm256_storeu_si256(
            place, _mm256_packus_epi16(BlendTintedTwice(_mm256_unpacklo_epi8(own, zero),
                                                        _mm256_unpacklo_epi8(under, zero), tints, tint_opacity),
                                       BlendTintedTwice(_mm256_unpackhi_epi8(own, zero),
                                                        _mm256_unpackhi_epi8(under, zero), tints, tint_opacity)));
    }
    return done;
}
#endif

/// BlendPixel along a row, eight or four pixels at a time where the processor can.
void BlendRow(const std::uint8_t* source, std::uint8_t* target, int pixels, SDL_Color tint) {
    int done = 0;
#if defined(__x86_64__)
    if (kEightAtATime) done = BlendTintedEights(source, target, pixels, tint);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tints = _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
    const __m128i opacities = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i tint_opacity = _mm_set1_epi16(tint.a);
    // value / 255 rounded down is value × 0x8081 / 2^23 rounded down, for every value below 2^16 - 1.
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    const auto div255 = [&](__m128i value) { return _mm_srli_epi16(_mm_mulhi_epu16(value, by255), 7); };
    // Two pixels, a channel in each 16-bit lane.
    const auto blend_two = [&](__m128i own, __m128i under) {
        const __m128i own_opacity =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i opacity = div255(_mm_mullo_epi16(own_opacity, tint_opacity));
        const __m128i weighed = div255(_mm_mullo_epi16(div255(_mm_mullo_epi16(own, tints)), opacity));
        const __m128i over = _mm_or_si128(_mm_andnot_si128(opacities, weighed), _mm_and_si128(opacities, opacity));
        return _mm_add_epi16(over, div255(_mm_mullo_epi16(_mm_sub_epi16(full, opacity), under)));
    };
    for (; done + 4 <= pixels; done += 4) {
        const __m128i own = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * done));
        // Blending a clear pixel leaves the one under it as it is, whatever the tint.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(own, 24), zero)) == 0xFFFF) continue;
        auto* place = reinterpret_cast<__m128i*>(target + 4 * done);
        const __m128i under = _mm_loadu_si128(place);
        _mm_storeu_si128(place,
                         _mm_packus_epi16(blend_two(_mm_unpacklo_epi8(own, zero), _mm_unpacklo_epi8(under, zero)),
                                          blend_two(_mm_unpackhi_epi8(own, zero), _mm_unpackhi_epi8(under, zero))));
    }
#endif
    for (; done < pixels; ++done) BlendPixel(source + 4 * done, target + 4 * done, tint);
}

#if defined(__x86_64__)
/// Of four pixels' channels, what the colour `over` adds to each and the share `clears` of it that it leaves: / 255
/// where `tinted`, as BlendPixel takes it, and otherwise / 256.
__attribute__((target("avx2"), always_inline)) inline __m256i UnderOneColour(__m256i under, __m256i over,
                                                                             __m256i clears, bool tinted) {
    const __m256i kept = _mm256_mullo_epi16(under, clears);
    // value / 255 rounded down is value × 0x8081 / 2^23 rounded down, for every value below 2^16 - 1.
    return _mm256_add_epi16(
        over, tinted ? _mm256_srli_epi16(_mm256_mulhi_epu16(kept, _mm256_set1_epi16(static_cast<short>(0x8081))), 7)
                     : _mm256_srli_epi16(kept, 8));
}

/// What BlendRowOfOneColour does to the pixels under the colour, eight at a time, as far as it goes; returns how far.
__attribute__((target("avx2"))) int BlendRowOfOneColourEights(std::uint8_t* target, int pixels, __m128i overs,
                                                              std::uint16_t clear, bool tinted) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i over = _mm256_broadcastsi128_si256(overs);
    const __m256i clears = _mm256_set1_epi16(static_cast<short>(clear));
    int done = 0;
    for (; done + 8 <= pixels; done += 8) {
        auto* place = reinterpret_cast<__m256i*>(target + 4 * done);
        const __m256i under = _mm256_loadu_si256(place);
        // Each half unpacked and packed again within itself, so the pixels keep their order.
        _mm256_storeu_si256(
            place, _mm256_packus_epi16(UnderOneColour(_mm256_unpacklo_epi8(under, zero), over, clears, tinted),
                                       UnderOneColour(_mm256_unpackhi_epi8(under, zero), over, clears, tinted)));
    }
    return done;
}
#endif

/// BlendRow, or with no tint BlendUntintedRow, where each pixel of the row is the first one: what that pixel gives each
/// channel and what it leaves of the channel under it are worked out once, and only the pixels under it are read.
void BlendRowOfOneColour(const std::uint8_t* source, std::uint8_t* target, int pixels,
                         const std::optional<SDL_Color>& tint) {
    if (!tint && (source[3] == 0 || source[3] == 255)) {
        // Untinted, a clear pixel leaves each one as it is, and an opaque one is copied.
        if (source[3] == 0) return;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, source, 4);
        std::fill_n(reinterpret_cast<std::uint32_t*>(target), pixels, pixel);
        return;
    }
    // What the colour gives each channel is what its blend leaves on a pixel of nothing; and what it leaves of the one
    // under it, the rest of its opacity, tinted or not.
    std::array<std::uint8_t, 4> given{};
    tint ? BlendPixel(source, given.data(), *tint) : BlendUntintedPixel(source, given.data());
    const std::array<std::uint16_t, 4> over{given[0], given[1], given[2], given[3]};
    const auto clear = static_cast<std::uint16_t>(255 - (tint ? given[3] : source[3]));
    // What is left of a channel: / 255 tinted, as BlendPixel takes it, and / 256 untinted.
    const auto left_of = [&](unsigned under) {
        return tint ? Div255(clear * under) : static_cast<std::uint16_t>(clear * under >> 8);
    };
    int done = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i overs =
        _mm_setr_epi16(static_cast<short>(over[0]), static_cast<short>(over[1]), static_cast<short>(over[2]),
                       static_cast<short>(over[3]), static_cast<short>(over[0]), static_cast<short>(over[1]),
                       static_cast<short>(over[2]), static_cast<short>(over[3]));
    const __m128i clears = _mm_set1_epi16(static_cast<short>(clear));
    // value / 255 rounded down is value × 0x8081 / 2^23 rounded down, for every value below 2^16 - 1.
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    const auto two = [&](__m128i under) {
        const __m128i kept = _mm_mullo_epi16(under, clears);
        return _mm_add_epi16(overs, tint ? _mm_srli_epi16(_mm_mulhi_epu16(kept, by255), 7) : _mm_srli_epi16(kept, 8));
    };
#if defined(__x86_64__)
    if (kEightAtATime) done = BlendRowOfOneColourEights(target, pixels, overs, clear, tint.has_value());
#endif
    for (; done + 4 <= pixels; done += 4) {
        auto* place = reinterpret_cast<__m128i*>(target + 4 * done);
        const __m128i under = _mm_loadu_si128(place);
        _mm_storeu_si128(place,
                         _mm_packus_epi16(two(_mm_unpacklo_epi8(under, zero)), two(_mm_unpackhi_epi8(under, zero))));
    }
#endif
    for (; done < pixels; ++done) {
        std::uint8_t* pixel = target + 4 * done;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(over[channel] + left_of(pixel[channel]));
        }
    }
}

/// Pixels of a row, from `first` up to but not including `end`.
struct Run {
    int first = 0, end = 0;
};

/// `value` rounded to the nearest whole number, halves away from 0, as std::llround rounds, but without a call: for
/// any value within 2^53 of 0, both the whole part and the rest are exact.
std::int64_t Rounded(double value) {
    const auto whole = static_cast<std::int64_t>(value);
    const double rest = value - static_cast<double>(whole);
    return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
}

/// `value` / `by` rounded down, for a positive `by`.
std::int64_t FloorDivided(std::int64_t value, std::int64_t by) {
    return value >= 0 ? value / by : -((by - 1 - value) / by);
}

/// The pixels of a row, numbered from 0 up to `pixels`, whose place `start` + number × `step` lies between `low` and
/// `high`, both included: as a line meets a band, one run.
Run Within(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int pixels) {
    std::int64_t first = 0, end = pixels;
    if (step > 0) {
        first = std::max(first, -FloorDivided(start - low, step));
        end = std::min(end, FloorDivided(high - start, step) + 1);
    } else if (step < 0) {
        first = std::max(first, -FloorDivided(high - start, -step));
        end = std::min(end, FloorDivided(start - low, -step) + 1);
    } else if (start < low || start > high) {
        end = 0;
    }
    if (first >= end) return {};
    return {static_cast<int>(first), static_cast<int>(end)};
}

Run Both(Run one, Run other) {
    const Run both{std::max(one.first, other.first), std::min(one.end, other.end)};
    return both.first < both.end ? both : Run{};
}

/// A place in the source, in its pixels with 16 bits of fraction, and how far it moves from one pixel of the target to
/// the next.
struct Walk {
    std::int64_t x, y, step_x, step_y;
    void Step(int pixels) { x += step_x * pixels, y += step_y * pixels; }
};

/// The part of the source that is sampled, from its upper left corner.
struct Texels {
    const std::uint8_t* corner;
    int pitch, last_x, last_y;
    /// Whether its rows lie too far apart to stay in the processor's cache while they are walked.
    bool spread;
    /// How far in bytes the pixels that a pixel of the target a few rows further down samples lie from those that it
    /// samples.
    std::ptrdiff_t rows_ahead = 0;

    /// Where the pixel at or to the upper left of the walk's place lies, which may be outside.
    const std::uint8_t* Place(const Walk& walk) const { return corner + (walk.y >> 16) * pitch + 4 * (walk.x >> 16); }

    /// The pixel at (x, y), or where that lies outside, the nearest pixel inside.
    std::uint32_t At(int x, int y) const {
        return *reinterpret_cast<const std::uint32_t*>(corner + std::clamp(y, 0, last_y) * pitch +
                                                       4 * std::clamp(x, 0, last_x));
    }
};

/// The source sampled smoothly at the walk's place, from the four pixels about it; at the edge the nearest pixels
/// inside stand in for those outside.
std::uint32_t Sampled(const Texels& texels, const Walk& walk) {
    const auto left = static_cast<int>(walk.x >> 16), top = static_cast<int>(walk.y >> 16);
    const auto right_share = static_cast<std::uint32_t>((walk.x >> 8) & 255);
    const auto lower_share = static_cast<std::uint32_t>((walk.y >> 8) & 255);
    return Between(Between(texels.At(left, top), texels.At(left + 1, top), right_share),
                   Between(texels.At(left, top + 1), texels.At(left + 1, top + 1), right_share), lower_share);
}

/// What is done with each sample of a turned picture: blended onto the target's pixel, white, which needs no tinting
/// as x × 255 / 255 is x, or tinted first; or put in its place.
enum class Use { kBlendWhite, kBlendTinted, kPut };

/// Samples the source at each pixel of a run and blends it onto `target` as BlendPixel blends, or puts it there.
template <Use kUse>
void SampleEach(const Texels& texels, Walk walk, int pixels, std::uint8_t* target, SDL_Color tint) {
    for (int done = 0; done < pixels; ++done, walk.Step(1)) {
        const std::uint32_t sampled = Sampled(texels, walk);
        if constexpr (kUse == Use::kPut) {
            std::memcpy(target + 4 * done, &sampled, 4);
        } else {
            BlendPixel(reinterpret_cast<const std::uint8_t*>(&sampled), target + 4 * done, tint);
        }
    }
}

#if defined(__SSE2__)
/// Asks the processor to fetch the pixels `ahead` bytes on from `place` and those a row below them into its cache.
/// Reckoned in whole numbers, as that may lie beyond the picture; asking never faults.
__attribute__((always_inline)) inline void AskForAhead(const std::uint8_t* place, std::uintptr_t ahead,
                                                       std::ptrdiff_t pitch) {
    const std::uintptr_t asked = reinterpret_cast<std::uintptr_t>(place) + ahead;
    const std::uintptr_t below = asked + static_cast<std::uintptr_t>(pitch);
    _mm_prefetch(reinterpret_cast<const char*>(asked), _MM_HINT_T0);  // NOLINT(performance-no-int-to-ptr)
    _mm_prefetch(reinterpret_cast<const char*>(below), _MM_HINT_T0);  // NOLINT(performance-no-int-to-ptr)
}
#endif

/// SampleEach for a run that stays clear of the source's right and lower edges, two pixels at a time where the
/// processor can, a channel in each 16-bit lane. Blending, a pixel whose four source pixels are all clear is left as
/// it is, as blending nothing leaves it; with `kOpaque`, one whose four are all opaque, and stays so tinted, is put in
/// place, as blending it would.
template <Use kUse, bool kOpaque = false>
__attribute__((always_inline)) inline void SampleInside(const Texels& texels, Walk walk, int pixels,
                                                        std::uint8_t* target, SDL_Color tint) {
#if !defined(__SSE2__)
    return SampleEach<kUse>(texels, walk, pixels, target, tint);
#else
    const std::ptrdiff_t pitch = texels.pitch;
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i tints = _mm_setr_epi16(tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a);
    const __m128i opacity_lanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    // value / 255 rounded down is value × 0x8081 / 2^23 rounded down, for every value below 2^16 - 1.
    const __m128i by255 = _mm_set1_epi16(static_cast<short>(0x8081));
    const auto div255 = [&](__m128i value) __attribute__((always_inline)) {
        return _mm_srli_epi16(_mm_mulhi_epu16(value, by255), 7);
    };
    // (from × (256 - share) + to × share) / 256 is from + (to - from) × share / 256, both rounded down: the high half
    // of (to - from) × 2 times share × 128.
    const auto between = [](__m128i from, __m128i to, __m128i share) __attribute__((always_inline)) {
        const __m128i rise = _mm_sub_epi16(to, from);
        return _mm_add_epi16(from, _mm_mulhi_epi16(_mm_add_epi16(rise, rise), share));
    };
    // The shares are bits 8 to 15 of the places, so the lower 16 bits of the places are enough for them; taken times
    // 128.
    const __m128i share_bits = _mm_set1_epi16(0x7F80);
    const auto fraction = [](std::int64_t first, std::int64_t second) __attribute__((always_inline)) {
        const auto low = static_cast<short>(first), other = static_cast<short>(second);
        return _mm_setr_epi16(low, low, low, low, other, other, other, other);
    };
    __m128i fraction_x = fraction(walk.x, walk.x + walk.step_x), fraction_y = fraction(walk.y, walk.y + walk.step_y);
    const __m128i pair_step_x = _mm_set1_epi16(static_cast<short>(2 * walk.step_x));
    const __m128i pair_step_y = _mm_set1_epi16(static_cast<short>(2 * walk.step_y));
    const auto upper_left = [&]() __attribute__((always_inline)) {
        const std::uint8_t* place = texels.Place(walk);
        walk.Step(1);
        return place;
    };
    const auto two = [](const std::uint8_t* place) __attribute__((always_inline)) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(place));
    };
    // A turned row crosses the source's rows, where the processor does not foresee which pixels come next, so in a
    // large source the pixels that the rows a little further down will sample are asked for while these are blended;
    // a small one stays in the cache once walked, and asking would only cost. What a row samples lies mostly in what
    // the rows above it sampled already, and what is new to it lies towards the rows below.
    const auto ahead = static_cast<std::uintptr_t>(texels.rows_ahead);
    // The opacities' bytes among two pixels' eight.
    constexpr int kOpacityBytes = 0x88;
    int done = 0;
    const auto pairs = [&](auto spread) __attribute__((always_inline)) {
        for (; done + 2 <= pixels; done += 2) {
            const std::uint8_t* first = upper_left();
            const std::uint8_t* second = upper_left();
            if constexpr (spread) AskForAhead(first, ahead, pitch);
            const __m128i first_upper = two(first), first_lower = two(first + pitch);
            const __m128i second_upper = two(second), second_lower = two(second + pitch);
            const __m128i right_share = _mm_and_si128(_mm_srli_epi16(fraction_x, 1), share_bits);
            const __m128i lower_share = _mm_and_si128(_mm_srli_epi16(fraction_y, 1), share_bits);
            fraction_x = _mm_add_epi16(fraction_x, pair_step_x);
            fraction_y = _mm_add_epi16(fraction_y, pair_step_y);
            // Of four opaque pixels, each sample is opaque, and blending one that stays opaque once tinted puts it in
            // place.
            bool opaque = false;
            if constexpr (kUse != Use::kPut) {
                const __m128i any =
                    _mm_or_si128(_mm_or_si128(first_upper, first_lower), _mm_or_si128(second_upper, second_lower));
                if ((_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) & kOpacityBytes) == kOpacityBytes) continue;
                if constexpr (kOpaque) {
                    const __m128i all = _mm_and_si128(_mm_and_si128(first_upper, first_lower),
                                                      _mm_and_si128(second_upper, second_lower));
                    opaque = tint.a == 255 &&
                             (_mm_movemask_epi8(_mm_cmpeq_epi8(all, ones)) & kOpacityBytes) == kOpacityBytes;
                }
            }

            // Both left pixels and then both right pixels of a row.
            const __m128i upper = _mm_unpacklo_epi32(first_upper, second_upper);
            const __m128i lower = _mm_unpacklo_epi32(first_lower, second_lower);
            __m128i own = between(between(_mm_unpacklo_epi8(upper, zero), _mm_unpackhi_epi8(upper, zero), right_share),
                                  between(_mm_unpacklo_epi8(lower, zero), _mm_unpackhi_epi8(lower, zero), right_share),
                                  lower_share);
            std::uint8_t* under_place = target + 4 * done;
            if constexpr (kUse == Use::kPut) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(under_place), _mm_packus_epi16(own, zero));
                continue;
            }

            // Tinted, opacity too, and then weighed by the opacity, which weighs itself by 255 / 255.
            if constexpr (kUse == Use::kBlendTinted) own = div255(_mm_mullo_epi16(own, tints));
            if (opaque) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(under_place), _mm_packus_epi16(own, zero));
                continue;
            }
            const __m128i opacity =
                _mm_shufflehi_epi16(_mm_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i over = div255(_mm_mullo_epi16(own, _mm_or_si128(opacity, opacity_lanes)));
            const __m128i under =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(under_place)), zero);
            const __m128i blended = _mm_add_epi16(over, div255(_mm_mullo_epi16(_mm_sub_epi16(full, opacity), under)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(under_place), _mm_packus_epi16(blended, zero));
        }
    };
    texels.spread ? pairs(std::true_type{}) : pairs(std::false_type{});
    SampleEach<kUse>(texels, walk, pixels - done, target + 4 * done, tint);
#endif
}

/// SampleInside, which is long and inlined into this.
template <Use kUse, bool kOpaque = false>
void SampleInsideHere(const Texels& texels, Walk walk, int pixels, std::uint8_t* target, SDL_Color tint) {
    SampleInside<kUse, kOpaque>(texels, walk, pixels, target, tint);
}

#if defined(__x86_64__)
// With AVX2, the sums of SampleInside on four pixels at once, two in each half of the register, a channel in each
// 16-bit lane.

/// `value` / 255 rounded down, as SampleInside takes it.
__attribute__((target("avx2"), always_inline)) inline __m256i Div255Fours(__m256i value) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(value, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

/// The share / 256 of the way from one to the other, rounded down, as SampleInside takes it.
__attribute__((target("avx2"), always_inline)) inline __m256i BetweenFours(__m256i from, __m256i to, __m256i share) {
    const __m256i rise = _mm256_sub_epi16(to, from);
    return _mm256_add_epi16(from, _mm256_mulhi_epi16(_mm256_add_epi16(rise, rise), share));
}

/// The lower 16 bits of four places, a step apart, each in the four lanes of its pixel.
__attribute__((target("avx2"), always_inline)) inline __m256i FractionsOfFour(std::int64_t first, std::int64_t step) {
    const auto p0 = static_cast<short>(first), p1 = static_cast<short>(first + step),
               p2 = static_cast<short>(first + 2 * step), p3 = static_cast<short>(first + 3 * step);
    return _mm256_setr_epi16(p0, p0, p0, p0, p1, p1, p1, p1, p2, p2, p2, p2, p3, p3, p3, p3);
}

/// Of four places, the pixel at each and the next, `down` bytes below: both left pixels and then both right pixels
/// of the first two in the lower half, and of the last two in the upper.
__attribute__((target("avx2"), always_inline)) inline __m256i PairsOfFour(const std::uint8_t* const (&places)[4],
                                                                          std::ptrdiff_t down) {
    const auto two = [&](int place) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(places[place] + down)); };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi32(two(0), two(1))),
                                   _mm_unpacklo_epi32(two(2), two(3)), 1);
}

/// Four pixels, two in each half in 16-bit lanes, back in their order as bytes.
__attribute__((target("avx2"), always_inline)) inline void StoreFour(std::uint8_t* place, __m256i pixels) {
    const __m256i packed =
        _mm256_permute4x64_epi64(_mm256_packus_epi16(pixels, _mm256_setzero_si256()), _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(place), _mm256_castsi256_si128(packed));
}

/// SampleInside with AVX2's instructions, which name a register for the result and so need fewer copies: in a large
/// source, four pixels at a time with the same sums, and the few left over as SampleInside does. A large picture then
/// turns in some four fifths of the time; a small one, whose pixels stay in the cache while their place is found, takes
/// longer four at a time, and is sampled as SampleInside samples.
template <Use kUse, bool kOpaque = false>
__attribute__((target("avx2"))) void SampleFoursWithAvx(const Texels& texels, Walk walk, int pixels,
                                                        std::uint8_t* target, SDL_Color tint) {
    if (!texels.spread) return SampleInside<kUse, kOpaque>(texels, walk, pixels, target, tint);
    const std::ptrdiff_t pitch = texels.pitch;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi8(-1);
    const __m256i full = _mm256_set1_epi16(255);
    const auto b = static_cast<short>(tint.b), g = static_cast<short>(tint.g), r = static_cast<short>(tint.r),
               a = static_cast<short>(tint.a);
    const __m256i tints = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i opacity_lanes = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
    const __m256i share_bits = _mm256_set1_epi16(0x7F80);
    __m256i fraction_x = FractionsOfFour(walk.x, walk.step_x), fraction_y = FractionsOfFour(walk.y, walk.step_y);
    const __m256i four_steps_x = _mm256_set1_epi16(static_cast<short>(4 * walk.step_x));
    const __m256i four_steps_y = _mm256_set1_epi16(static_cast<short>(4 * walk.step_y));
    const auto upper_left = [&]() __attribute__((always_inline)) {
        const std::uint8_t* place = texels.Place(walk);
        walk.Step(1);
        return place;
    };
    const auto ahead = static_cast<std::uintptr_t>(texels.rows_ahead);
    constexpr auto kOpacityBytes = static_cast<int>(0x88888888U);
    int done = 0;
    for (; done + 4 <= pixels; done += 4) {
        const std::uint8_t* const places[4] = {upper_left(), upper_left(), upper_left(), upper_left()};
        AskForAhead(places[0], ahead, pitch);
        AskForAhead(places[2], ahead, pitch);
        const __m256i upper = PairsOfFour(places, 0), lower = PairsOfFour(places, pitch);
        const __m256i right_share = _mm256_and_si256(_mm256_srli_epi16(fraction_x, 1), share_bits);
        const __m256i lower_share = _mm256_and_si256(_mm256_srli_epi16(fraction_y, 1), share_bits);
        fraction_x = _mm256_add_epi16(fraction_x, four_steps_x);
        fraction_y = _mm256_add_epi16(fraction_y, four_steps_y);
        bool opaque = false;
        if constexpr (kUse != Use::kPut) {
            const __m256i any = _mm256_or_si256(upper, lower);
            if ((_mm256_movemask_epi8(_mm256_cmpeq_epi8(any, zero)) & kOpacityBytes) == kOpacityBytes) continue;
            if constexpr (kOpaque) {
                const __m256i all = _mm256_and_si256(upper, lower);
                opaque = tint.a == 255 &&
                         (_mm256_movemask_epi8(_mm256_cmpeq_epi8(all, ones)) & kOpacityBytes) == kOpacityBytes;
            }
        }
        __m256i own = BetweenFours(
            BetweenFours(_mm256_unpacklo_epi8(upper, zero), _mm256_unpackhi_epi8(upper, zero), right_share),
            BetweenFours(_mm256_unpacklo_epi8(lower, zero), _mm256_unpackhi_epi8(lower, zero), right_share),
            lower_share);
        std::uint8_t* under_place = target + 4 * done;
        if constexpr (kUse == Use::kBlendTinted) own = Div255Fours(_mm256_mullo_epi16(own, tints));
        if (kUse == Use::kPut || opaque) {
            StoreFour(under_place, own);
            continue;
        }
        const __m256i opacity =
            _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(own, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m256i over = Div255Fours(_mm256_mullo_epi16(own, _mm256_or_si256(opacity, opacity_lanes)));
        const __m256i under = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(under_place)));
        StoreFour(under_place,
                  _mm256_add_epi16(over, Div255Fours(_mm256_mullo_epi16(_mm256_sub_epi16(full, opacity), under))));
    }
    SampleInside<kUse, kOpaque>(texels, walk, pixels - done, target + 4 * done, tint);
}
#endif

/// The quicker of those on this processor.
template <Use kUse, bool kOpaque = false>
auto SamplerInside() {
#if defined(__x86_64__)
    if (kEightAtATime) return SampleFoursWithAvx<kUse, kOpaque>;
#endif
    return SampleInsideHere<kUse, kOpaque>;
}

/// Asks the processor to fetch the pixels of the run of a row, from `row` on, into its cache.
void AskFor(const std::uint8_t* row, Run run) {
#if defined(__SSE2__)
    if (run.first == run.end) return;
    // One pixel in each 64 bytes, and the last, which may lie in the next 64.
    constexpr int kLine = 16;
    for (int pixel = run.first; pixel < run.end; pixel += kLine) {
        _mm_prefetch(reinterpret_cast<const char*>(row + 4 * pixel), _MM_HINT_T0);
    }
    _mm_prefetch(reinterpret_cast<const char*>(row + 4 * (run.end - 1)), _MM_HINT_T0);
#else
    static_cast<void>(row), static_cast<void>(run);
#endif
}

/// The runs of the pixels from `x` to `x` + `width` in row `y` that lie in no covered block, from `x` on, into `runs`.
void Uncovered(const CoveredBlocks& covered, int x, int width, int y, std::vector<Run>& runs) {
    runs.clear();
    const int size = covered.size;
    const auto block = [size](int pixel) { return static_cast<int>(FloorDivided(pixel, size)); };
    const int row = block(y - covered.origin.y);
    if (row < 0 || row >= covered.rows) {
        runs.push_back({0, width});
        return;
    }
    const std::uint8_t* blocks = covered.covered + static_cast<std::ptrdiff_t>(row) * covered.columns;
    const int first = block(x - covered.origin.x), last = block(x + width - 1 - covered.origin.x);
    for (int column = first; column <= last;) {
        const auto hidden = [&](int at) { return at >= 0 && at < covered.columns && blocks[at] != 0; };
        const bool shut = hidden(column);
        int end = column + 1;
        while (end <= last && hidden(end) == shut) ++end;
        if (!shut) {
            const int from = std::max(0, covered.origin.x + column * size - x);
            const int to = std::min(width, covered.origin.x + end * size - x);
            runs.push_back({from, to});
        }
        column = end;
    }
}

/// Walks the rows of the target that the part `from` of `source`, scaled to `to` and turned about its centre, covers
/// inside `clip`, and calls `sample(texels, walk, first, inside, end, row)` for each: from `first` up to `end` pixels
/// of the row are sampled, and from `inside.first` to `inside.end` all four source pixels about each place lie inside.
/// Where `inked` is given, places whose four source pixels all lie outside it are not sampled; where `covered` is,
/// the pixels in its covered blocks, for which `sample` is called once for each run between them.
void ForEachTurnedRow(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                      SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect* inked, const CoveredBlocks* covered,
                      const auto& sample) {
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || (inked && SDL_RectEmpty(inked))) return;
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
    // A place is sampled from half a pixel beyond the outer pixels' places inwards; from the first pixel's place to
    // just short of the last one's, all four pixels about it lie inside.
    std::int64_t left_end = -kUnit / 2, right_end = std::llround((from.w - 0.5) * kUnit), top_end = -kUnit / 2,
                 bottom_end = std::llround((from.h - 0.5) * kUnit);
    if (inked) {
        // A place's pixels are the one at or to the left of it and the next: both lie outside from a pixel before
        // the inked part's first on, and from its last on.
        constexpr std::int64_t kWhole = 1 << 16;
        left_end = std::max(left_end, (inked->x - from.x - 1) * kWhole);
        right_end = std::min(right_end, (inked->x + inked->w - from.x) * kWhole - 1);
        top_end = std::max(top_end, (inked->y - from.y - 1) * kWhole);
        bottom_end = std::min(bottom_end, (inked->y + inked->h - from.y) * kWhole - 1);
    }
    constexpr std::int64_t kCached = 256 << 10;
    // Where a pixel of the target so many rows further down samples the source, from where this one does.
    constexpr int kRowsAhead = 8;
    const auto rows_ahead_x = std::llround(kRowsAhead * mirror_x * sin * across),
               rows_ahead_y = std::llround(kRowsAhead * mirror_y * cos * down);
    const Texels texels{static_cast<const std::uint8_t*>(source.pixels) + from.y * source.pitch + 4 * from.x,
                        source.pitch,
                        from.w - 1,
                        from.h - 1,
                        std::int64_t{from.h} * source.pitch > kCached,
                        static_cast<std::ptrdiff_t>(rows_ahead_y * source.pitch + 4 * rows_ahead_x)};
    const std::int64_t inside_right = std::int64_t{texels.last_x} * 65536 - 1,
                       inside_bottom = std::int64_t{texels.last_y} * 65536 - 1;
    // Where the ink lies a pixel and more inside the edges, all that is sampled lies inside.
    const bool sampled_inside =
        left_end >= 0 && right_end <= inside_right && top_end >= 0 && bottom_end <= inside_bottom;
    struct Row {
        Walk start;
        Run sampled, inside;
    };
    const auto plan = [&](int y) {
        // Walked from the row's first pixel under the picture whatever the clip, so that the clip changes no pixel.
        const double dx = bounds.x + 0.5 - centre_x, dy = y + 0.5 - centre_y;
        Row row{.start = {Rounded(((mirror_x * (dx * cos + dy * sin) + to.w / 2.0) * across - 0.5) * kUnit),
                          Rounded(((mirror_y * (dy * cos - dx * sin) + to.h / 2.0) * down - 0.5) * kUnit), step_x,
                          step_y}};
        row.start.Step(area.x - bounds.x);
        row.sampled = Both(Within(row.start.x, step_x, left_end, right_end, area.w),
                           Within(row.start.y, step_y, top_end, bottom_end, area.w));
        if (row.sampled.first == row.sampled.end) return row;
        if (sampled_inside) {
            row.inside = row.sampled;
            return row;
        }
        row.inside = Both(row.sampled, Both(Within(row.start.x, step_x, 0, inside_right, area.w),
                                            Within(row.start.y, step_y, 0, inside_bottom, area.w)));
        if (row.inside.first == row.inside.end) row.inside = {row.sampled.end, row.sampled.end};
        return row;
    };
    auto* target_bytes = static_cast<std::uint8_t*>(target.pixels);
    const auto pixels_of = [&](int y) { return target_bytes + y * target.pitch + 4 * area.x; };
    const int bottom = area.y + area.h;
    // The runs of the row between covered blocks, which are the same for a whole row of blocks.
    std::vector<Run> open;
    int open_row = std::numeric_limits<int>::min();
    const auto sample_open = [&](const Row& row, int y) {
        const int block_row = static_cast<int>(FloorDivided(y - covered->origin.y, covered->size));
        if (block_row != open_row) {
            Uncovered(*covered, area.x, area.w, y, open);
            open_row = block_row;
        }
        for (const Run& run : open) {
            const Run part = Both(row.sampled, run);
            if (part.first == part.end) continue;
            Run inside = Both(row.inside, part);
            if (inside.first == inside.end) inside = {part.end, part.end};
            sample(texels, row.start, part, inside, pixels_of(y));
        }
    };
    Row row = plan(area.y);
    AskFor(pixels_of(area.y), row.sampled);
    for (int y = area.y; y < bottom; ++y) {
        // The target's rows lie far apart, and a small picture's are short, so the processor does not foresee them:
        // the next row's pixels are asked for while this one's are drawn.
        Row next{};
        if (y + 1 < bottom) {
            next = plan(y + 1);
            AskFor(pixels_of(y + 1), next.sampled);
        }
        if (row.sampled.first != row.sampled.end) {
            covered ? sample_open(row, y) : sample(texels, row.start, row.sampled, row.inside, pixels_of(y));
        }
        row = next;
    }
}

/// Calls `blend(own, under, pixels)` for each row of the part `from` of `source` that lands on `target` inside `clip`
/// with its corner at `at`.
void ForEachRowBlended(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at,
                       const SDL_Rect& clip, const auto& blend) {
    // Only what lies inside the source is drawn, as SDL trims it, wherever the clip is.
    const SDL_Rect inside{0, 0, source.w, source.h};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&from, &inside, &part)) return;
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect area{at.x + part.x - from.x, at.y + part.y - from.y, part.w, part.h};
    const SDL_Point corner{area.x, area.y};
    if (!SDL_IntersectRect(&area, &clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;
    // The part of the source that lands there.
    const int left = part.x + area.x - corner.x, top = part.y + area.y - corner.y;
    const auto* source_bytes = static_cast<const std::uint8_t*>(source.pixels);
    auto* target_bytes = static_cast<std::uint8_t*>(target.pixels);
    const auto own = [&](int row) { return source_bytes + (top + row) * source.pitch + 4 * left; };
    const auto under = [&](int row) { return target_bytes + (area.y + row) * target.pitch + 4 * area.x; };
    const Run run{0, area.w};
    for (int row = 0; row < area.h; ++row) {
        // A short row is over before the processor foresees the next, so both next rows are asked for meanwhile.
        if (row + 1 < area.h) {
            AskFor(own(row + 1), run);
            AskFor(under(row + 1), run);
        }
        blend(own(row), under(row), area.w);
    }
}

/// Samples a row of a turned picture: the run `inside` with `quickly`, and the rest of the run `sampled`, at the
/// edges, with `singly`.
void SampleRow(const Texels& texels, const Walk& start, Run sampled, Run inside, std::uint8_t* row, SDL_Color tint,
               const auto& quickly, const auto& singly) {
    const auto sample = [&](int first, int end, const auto& how) {
        Walk walk = start;
        walk.Step(first);
        how(texels, walk, end - first, row + 4 * first, tint);
    };
    sample(sampled.first, inside.first, singly);
    sample(inside.first, inside.end, quickly);
    sample(inside.end, sampled.end, singly);
}

/// Where a smoothly scaled row or column of `to` pixels samples one of `from`: the first of two neighbouring pixels and
/// the share, out of 128, of the second. Each pixel's centre is taken back to the source with 16 bits of fraction;
/// before the first pixel's centre and after the last one's, that pixel stands alone.
struct Samples {
    std::vector<int> first;
    std::vector<std::int16_t> share;
    /// The share of the first pixel in the lower 16 bits and that of the second in the upper, for the quicker ways.
    std::vector<std::int32_t> weights;
};

/// Where each of `to` pixels, scaled from `from`, samples them.
void PlanSamples(int from, int to, Samples& samples) {
    samples.first.resize(static_cast<std::size_t>(to));
    samples.share.resize(static_cast<std::size_t>(to));
    samples.weights.resize(static_cast<std::size_t>(to));
    const int step = (from << 16) / to;
    // In 64 bits, as the place after the last pixel's may lie past 31.
    std::int64_t place = (step + 1) / 2 - (1 << 15);
    for (std::size_t i = 0; i < static_cast<std::size_t>(to); ++i, place += step) {
        const auto pixel = static_cast<int>(place >> 16);
        if (place < 0) {
            samples.first[i] = 0, samples.share[i] = 0;
        } else if (pixel > from - 2) {
            // As the last pixel alone, but without reaching past it.
            samples.first[i] = std::max(from - 2, 0), samples.share[i] = from > 1 ? 128 : 0;
        } else {
            samples.first[i] = pixel, samples.share[i] = static_cast<std::int16_t>((place >> 9) & 127);
        }
        samples.weights[i] = samples.share[i] << 16 | (128 - samples.share[i]);
    }
}

/// The pixel `across` / 128 of the way from the one at `upper` to the next, and `down` / 128 of the way to the row at
/// `lower`: each channel of the four pixels weighed by both shares, summed and cut to 8 bits once. In a picture one
/// pixel wide, that pixel is its own next.
std::uint32_t Smoothed(const std::uint8_t* upper, const std::uint8_t* lower, int across, int down, bool alone) {
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const int right = alone ? channel : 4 + channel;
        const int sum = (upper[channel] * (128 - across) + upper[right] * across) * (128 - down) +
                        (lower[channel] * (128 - across) + lower[right] * across) * down;
        pixel |= static_cast<std::uint32_t>(sum >> 14) << (8 * channel);
    }
    return pixel;
}

#if defined(__x86_64__)
/// WeighDown four pixels at a time, as far as it goes; returns how far.
__attribute__((target("avx2"))) int WeighDownFours(const std::uint8_t* upper, const std::uint8_t* lower, int pixels,
                                                   int down, std::int16_t* columns) {
    const __m256i stay = _mm256_set1_epi16(static_cast<short>(128 - down));
    const __m256i share = _mm256_set1_epi16(static_cast<short>(down));
    int done = 0;
    for (; done + 4 <= pixels; done += 4) {
        const __m256i above = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + 4 * done)));
        const __m256i below = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + 4 * done)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(columns + 4 * done),
                            _mm256_add_epi16(_mm256_mullo_epi16(above, stay), _mm256_mullo_epi16(below, share)));
    }
    return done;
}

/// The sums of two pixels of a row, one in each half, as WeighAcross weighs them.
__attribute__((target("avx2"), always_inline)) inline __m256i WeighedAcross(const std::int16_t* columns,
                                                                            const Samples& samples, std::size_t at,
                                                                            __m256i beside, __m256i each_half) {
    const auto pair = [&](std::size_t pixel) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + 4 * samples.first[pixel]));
    };
    const __m256i pairs = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(at)), pair(at + 1), 1);
    const __m256i weights = _mm256_permutevar8x32_epi32(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&samples.weights[at]))), each_half);
    return _mm256_srli_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(pairs, beside), weights), 14);
}

/// WeighAcross four pixels at a time, one in each half of a register and two registers at once, from `first` as far
/// as it goes towards `end`; returns how far.
__attribute__((target("avx2"))) int WeighAcrossFours(const std::int16_t* columns, const Samples& samples, int first,
                                                     int end, std::uint32_t* row) {
    // In each half, the two columns' channels, each beside the other's.
    const __m256i beside = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                                            11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i each_half = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
    const __m256i in_order = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    int done = first;
    for (; done + 4 <= end; done += 4) {
        const auto at = static_cast<std::size_t>(done);
        // The first half holds the first and third pixels, the second the second and fourth.
        const __m256i packed = _mm256_packs_epi32(WeighedAcross(columns, samples, at, beside, each_half),
                                                  WeighedAcross(columns, samples, at + 2, beside, each_half));
        const __m256i bytes = _mm256_packus_epi16(packed, packed);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + done),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(bytes, in_order)));
    }
    return done;
}
#endif

#if defined(__SSE2__)
/// Weighs two rows of pixels into `columns`, a channel in each 16-bit lane: each pixel of `upper` by 128 - `down`
/// and the one under it by `down`, which stays within 16 bits. Four or two pixels at a time, and what is left one at a
/// time.
void WeighDown(const std::uint8_t* upper, const std::uint8_t* lower, int pixels, int down, std::int16_t* columns) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i stay = _mm_set1_epi16(static_cast<short>(128 - down)),
                  share = _mm_set1_epi16(static_cast<short>(down));
    const auto two = [&](int pixel) {
        const __m128i above =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + 4 * pixel)), zero);
        const __m128i below =
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower + 4 * pixel)), zero);
        return _mm_add_epi16(_mm_mullo_epi16(above, stay), _mm_mullo_epi16(below, share));
    };
    int done = 0;
#if defined(__x86_64__)
    if (kEightAtATime) done = WeighDownFours(upper, lower, pixels, down, columns);
#endif
    for (; done + 2 <= pixels; done += 2) _mm_storeu_si128(reinterpret_cast<__m128i*>(columns + 4 * done), two(done));
    for (; done < pixels; ++done) {
        for (int channel = 0; channel < 4; ++channel) {
            columns[4 * done + channel] =
                static_cast<std::int16_t>(upper[4 * done + channel] * (128 - down) + lower[4 * done + channel] * down);
        }
    }
}

/// Weighs each pair of neighbouring columns across, as `samples` says, and cuts the sums to 8 bits: the pixels from
/// `first` up to `end` of a row of the scaled picture. Four pixels at a time, and what is left one at a time.
void WeighAcross(const std::int16_t* columns, const Samples& samples, int first, int end, std::uint32_t* row) {
    const auto one = [&](int pixel) {
        const auto at = static_cast<std::size_t>(pixel);
        // The two columns' channels, each beside the other's, weighed and summed in one step.
        const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + 4 * samples.first[at]));
        const __m128i sums =
            _mm_madd_epi16(_mm_unpacklo_epi16(pair, _mm_srli_si128(pair, 8)), _mm_set1_epi32(samples.weights[at]));
        return _mm_srli_epi32(sums, 14);
    };
    int done = first;
#if defined(__x86_64__)
    if (kEightAtATime) done = WeighAcrossFours(columns, samples, first, end, row);
#endif
    for (; done + 4 <= end; done += 4) {
        const __m128i lower = _mm_packs_epi32(one(done), one(done + 1));
        const __m128i upper = _mm_packs_epi32(one(done + 2), one(done + 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + done), _mm_packus_epi16(lower, upper));
    }
    for (; done < end; ++done) {
        const __m128i channels = _mm_packs_epi32(one(done), _mm_setzero_si128());
        row[done] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
    }
}
#endif

}  // namespace

void BlendTinted(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip,
                 SDL_Color tint) {
    ForEachRowBlended(source, from, target, at, clip, [&](const std::uint8_t* own, std::uint8_t* under, int pixels) {
        BlendRow(own, under, pixels, tint);
    });
}

void BlendUntinted(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip) {
    ForEachRowBlended(source, from, target, at, clip, BlendUntintedRow);
}

void BlendRowsOfOneColour(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at,
                          const SDL_Rect& clip, const std::optional<SDL_Color>& tint) {
    ForEachRowBlended(source, from, target, at, clip, [&](const std::uint8_t* own, std::uint8_t* under, int pixels) {
        BlendRowOfOneColour(own, under, pixels, tint);
    });
}

void CopyPixels(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip) {
    if (target.format->Amask != 0) {
        return ForEachRowBlended(source, from, target, at, clip,
                                 [](const std::uint8_t* own, std::uint8_t* under, int pixels) {
                                     std::memcpy(under, own, 4 * static_cast<std::size_t>(pixels));
                                 });
    }
    // Where the target has no opacity, SDL leaves its byte clear.
    const std::uint32_t colour = ~source.format->Amask;
    ForEachRowBlended(source, from, target, at, clip, [&](const std::uint8_t* own, std::uint8_t* under, int pixels) {
        int done = 0;
#if defined(__SSE2__)
        const __m128i colours = _mm_set1_epi32(static_cast<int>(colour));
        for (; done + 4 <= pixels; done += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(own + 4 * done));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(under + 4 * done), _mm_and_si128(four, colours));
        }
#endif
        const auto* from_pixels = reinterpret_cast<const std::uint32_t*>(own);
        auto* to_pixels = reinterpret_cast<std::uint32_t*>(under);
        for (; done < pixels; ++done) to_pixels[done] = from_pixels[done] & colour;
    });
}

void BlendTurned(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                 SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint, const SDL_Rect* inked,
                 const CoveredBlocks* covered, bool opaque_within) {
    // Blending what is wholly clear leaves every pixel as it is.
    if (tint.a == 0) return;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Looking for opaque pixels costs where there are none.
    const auto quickly = !opaque_within
                             ? (white ? SamplerInside<Use::kBlendWhite>() : SamplerInside<Use::kBlendTinted>())
                         : white ? SamplerInside<Use::kBlendWhite, true>()
                                 : SamplerInside<Use::kBlendTinted, true>();
    ForEachTurnedRow(source, from, to, degrees, flip, target, clip, inked, covered,
                     [&](const Texels& texels, const Walk& start, Run sampled, Run inside, std::uint8_t* row) {
                         SampleRow(texels, start, sampled, inside, row, tint, quickly, SampleEach<Use::kBlendTinted>);
                     });
}

void TurnInto(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
              SDL_Surface& target, const SDL_Rect* inked) {
    const SDL_Rect whole{0, 0, target.w, target.h};
    ForEachTurnedRow(source, from, to, degrees, flip, target, whole, inked, nullptr,
                     [](const Texels& texels, const Walk& start, Run sampled, Run inside, std::uint8_t* row) {
                         SampleRow(texels, start, sampled, inside, row, {}, SamplerInside<Use::kPut>(),
                                   SampleEach<Use::kPut>);
                     });
}

bool ScaleSmoothly(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target,
                   const std::optional<SDL_Rect>& only) {
    // Past these, the sums would overflow, so SDL is left to it, as it is what this does not take.
    constexpr int kLongest = (1 << 15) - 1;
    const SDL_Rect inside{0, 0, source.w, source.h};
    SDL_Rect part{};
    if (!SDL_IntersectRect(&inside, &from, &part) || !SDL_RectEquals(&part, &from) || target.w <= 0 || target.h <= 0 ||
        std::max({from.w, from.h, target.w, target.h}) > kLongest ||
        source.format->format != SDL_PIXELFORMAT_ARGB8888 || target.format->format != SDL_PIXELFORMAT_ARGB8888) {
        part = from;
        return SDL_SoftStretchLinear(&source, &part, &target, nullptr) == 0;
    }
    thread_local Samples columns, rows;
    PlanSamples(from.w, target.w, columns);
    PlanSamples(from.h, target.h, rows);
    const auto* corner = static_cast<const std::uint8_t*>(source.pixels) + from.y * source.pitch + 4 * from.x;
    const bool alone = from.w == 1;
    const SDL_Rect whole{0, 0, target.w, target.h};
    SDL_Rect wanted = whole;
    if (only && !SDL_IntersectRect(&*only, &whole, &wanted)) return true;
#if defined(__SSE2__)
    thread_local std::vector<std::int16_t> weighed;
    weighed.resize(4 * static_cast<std::size_t>(from.w));
    // The columns of the source that the wanted pixels take, each with the next.
    const int left = columns.first[static_cast<std::size_t>(wanted.x)];
    const int right = std::min(from.w, columns.first[static_cast<std::size_t>(wanted.x + wanted.w - 1)] + 2);
#endif
    for (int y = wanted.y; y < wanted.y + wanted.h; ++y) {
        const auto row = static_cast<std::size_t>(y);
        const int down = rows.share[row];
        const std::uint8_t* upper = corner + rows.first[row] * source.pitch;
        // A share of 0 takes nothing from the row below, which may lie past the picture.
        const std::uint8_t* lower = down > 0 ? upper + source.pitch : upper;
        auto* pixels = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
#if defined(__SSE2__)
        if (!alone) {
            WeighDown(upper + 4 * left, lower + 4 * left, right - left, down, weighed.data() + 4 * left);
            WeighAcross(weighed.data(), columns, wanted.x, wanted.x + wanted.w, pixels);
            continue;
        }
#endif
        for (int x = wanted.x; x < wanted.x + wanted.w; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const int offset = 4 * columns.first[column];
            pixels[x] = Smoothed(upper + offset, lower + offset, columns.share[column], down, alone);
        }
    }
    return true;
}
