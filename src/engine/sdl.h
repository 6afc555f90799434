#pragma once

#include <SDL.h>

#include <memory>

#include "engine/image.h"

// Owning pointers for SDL's objects. For the engine's own source files only.

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* object) const { Destroy(object); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter<SDL_DestroyTexture>>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter<SDL_DestroyRenderer>>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter<SDL_DestroyWindow>>;

/// A surface over the image's own memory, valid while the image lives.
SdlSurface ViewOf(const Image& image);

/// A copy of the surface's pixels; an empty image when they can't be converted.
Image ImageOf(SDL_Surface& surface);
