#pragma once

#include <cstdint>
#include <optional>

#include "engine/sdl.h"

/// Blends the part `from` of `source` onto `target` with its corner at `at`, inside `clip` and tinted by `tint`. Both
/// surfaces hold 32-bit pixels with their own opacity, in SDL's ARGB8888, or both in its ABGR8888 with the tint's red
/// and blue swapped. The sums are those that SDL makes for a tinted blend, to the last bit, but several times faster.
/// Of `from`, only what lies inside the source is drawn, as SDL trims it. For the engine's own source files only.
void BlendTinted(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip,
                 SDL_Color tint);

/// Blends as BlendTinted does, untinted, with the sums that SDL makes where it blends a copy neither tinted nor faded:
/// those are not a tinted blend's. Both to the last bit.
void BlendUntinted(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip);

/// BlendTinted, or with no tint BlendUntinted, for a source each of whose rows is of one colour: the same to the last
/// bit, but each row's colour is read once.
void BlendRowsOfOneColour(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at,
                          const SDL_Rect& clip, const std::optional<SDL_Color>& tint);

/// Copies as SDL copies what it neither blends nor tints, onto a target in ARGB8888 or in the same order with no
/// opacity.
void CopyPixels(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip);

/// Square blocks of a target's pixels that something drawn on it later covers wholly, so that what lands there need not
/// be drawn: one byte a block, row by row, 1 where covered. The first block has its corner at `origin`; past the last
/// row or column nothing is covered.
struct CoveredBlocks {
    const std::uint8_t* covered = nullptr;
    SDL_Point origin{};
    int columns = 0, rows = 0, size = 1;
};

/// Draws the part `from` of `source` scaled to the upright box `to` and turned about its centre by `degrees`
/// clockwise, mirrored first as `flip` says (SDL's flags), onto `target` inside `clip`, sampled smoothly and blended as
/// BlendTinted blends. It lands where SDL would land it, give or take a pixel, but only the pixels inside `clip` cost.
/// Where `inked` is given, every pixel of the source outside it is wholly clear, and what would be sampled only from
/// those is left out, as blending it would leave each pixel as it is. What lands in the blocks that `covered` gives is
/// left out too. `opaque_within` tells that the source may have wholly opaque pixels, which are then put in place as
/// blending them would put them, without reading the target; looking for them costs a little where there are none.
void BlendTurned(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
                 SDL_Surface& target, const SDL_Rect& clip, SDL_Color tint, const SDL_Rect* inked = nullptr,
                 const CoveredBlocks* covered = nullptr, bool opaque_within = true);

/// Samples the part `from` of `source` as BlendTurned does, but puts each sample in place of the target's pixel, for a
/// copy that is blended later. Pixels that the turned picture does not reach are left as they are.
/// Where `inked` is given, as in BlendTurned, what would be sampled only from the clear pixels outside it is left as it
/// is too: clear as well, but not of their colour, so such a copy is for blending as it is, not for scaling again.
void TurnInto(SDL_Surface& source, const SDL_Rect& from, const SDL_Rect& to, double degrees, int flip,
              SDL_Surface& target, const SDL_Rect* inked = nullptr);

/// Scales the part `from` of `source` smoothly into the whole of `target`, both in ARGB8888, with the sums of SDL's
/// own smooth scaling to the last bit where SDL scales with SSE2, as on every x86-64 processor, but in some half of its
/// time. Returns false where SDL would refuse. Where `only` is given, the pixels of the target outside it may be left
/// as they are, as where nothing will be read of them.
bool ScaleSmoothly(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target,
                   const std::optional<SDL_Rect>& only = std::nullopt);
