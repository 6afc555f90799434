#pragma once

#include "engine/bounded_cache.h"
#include "engine/draw_list.h"
#include "engine/sdl.h"

/// Plays a draw list back on the Screen. For the engine's own source files only.
/// Pictures and single glyphs become textures on first use, in two bounded caches.
class Renderer {
public:
    explicit Renderer(SdlRenderer renderer);

    /// Draws the Screen that many pixels below the top of the target, and fills what is around its column.
    void Draw(const DrawList& list, int top = 0);

    SDL_Renderer* Target() const { return renderer_.get(); }

private:
    struct Texture {
        SdlTexture handle;
        Vec2 size{};
        Vec2 offset{};

        std::size_t Cost() const { return 256 + 4 * static_cast<std::size_t>(size.x * size.y); }
    };

    Texture Upload(Image image) const;
    const Texture& TextureOf(const Picture& picture, Vec2 shown_size);
    const Texture& TextureOf(char32_t character, int pixel_size, int outline);

    bool Clip(Rect clip) const;
    void DrawPicture(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void Copy(const Texture& texture, Rect source, Rect box, const Transform& transform, Color tint) const;

    SdlRenderer renderer_;
    bool draws_between_pixels_ = false;
    BoundedCache<Texture> pictures_{std::size_t{72} << 20};
    BoundedCache<Texture> glyphs_{std::size_t{8} << 20};
};
