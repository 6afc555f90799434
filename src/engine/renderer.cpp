#include "engine/renderer.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "engine/font.h"
#include "engine/screen_rate.h"
#include "engine/text_layout.h"

namespace {

constexpr SDL_Color kSurround{0x24, 0x1E, 0x48, 0xFF};
constexpr int kMostHalvings = 4;
constexpr int kLargestGlyph = 1023;
/// In font sizes.
constexpr float kOutlineWidth = 0.09f;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

/// Edges are rounded rather than sizes, so that rectangles that touch leave no seam.
SDL_Rect ToPixels(Rect rect) {
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
    return {round(rect.x), round(rect.y), round(rect.Right()) - round(rect.x), round(rect.Bottom()) - round(rect.y)};
}

Vec2 Magnitude(Vec2 scale) {
    return {std::abs(scale.x), std::abs(scale.y)};
}

/// Where a stretched picture is cut along one axis.
std::array<float, 4> Cuts(float start, float length, float border) {
    return {start, start + border, start + length - border, start + length};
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

/// The part `box` of a text, in pixels that are `pixel` large.
Image PaintText(const TextLayout& layout, Rect box, Vec2 pixel, int pixel_size, int rim_width, Color rim) {
    const Transform to_pixels = Transform{.scale = {1 / pixel.x, 1 / pixel.y}}.Then({.origin = box.Corner() * -1});
    const SDL_Rect extent = ToPixels(to_pixels.Bounds(box));
    const SdlSurface sheet(SDL_CreateRGBSurfaceWithFormat(0, extent.w, extent.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet || layout.glyphs.empty()) return {};
    const Color edge = rim_width > 0 ? rim : layout.glyphs.front().color;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, ToByte(edge.r), ToByte(edge.g), ToByte(edge.b), 0));

    const auto paint_glyphs = [&](int outline) {
        for (const TextLayout::Glyph& placed : layout.glyphs) {
            const Font::Glyph glyph = Font::Rasterise(placed.character, pixel_size, outline);
            const SdlSurface ink = ViewOf(glyph.image);
            const Color color = outline > 0 ? rim : placed.color;
            SDL_SetSurfaceColorMod(ink.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
            SDL_SetSurfaceAlphaMod(ink.get(), ToByte(color.a));
            SDL_Rect place = ToPixels(Rect().Moved(to_pixels.Apply(placed.pen) + glyph.offset));
            SDL_BlitSurface(ink.get(), nullptr, sheet.get(), &place);
        }
    };
    if (rim_width > 0) paint_glyphs(rim_width);
    paint_glyphs(0);
    return ImageOf(*sheet);
}

}  // namespace

Renderer::Renderer(SdlRenderer renderer) : renderer_(std::move(renderer)) {
    if (!renderer_) throw std::runtime_error(std::string("can't draw: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Target(), &info);
    draws_between_pixels_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

void Renderer::Draw(const DrawList& list, int top) {
    const SDL_Rect viewport{0, top, Screen::width, Screen::height};
    SDL_RenderSetViewport(Target(), &viewport);
    SDL_RenderSetClipRect(Target(), nullptr);
    SDL_SetRenderDrawColor(Target(), kSurround.r, kSurround.g, kSurround.b, kSurround.a);
    SDL_RenderClear(Target());
    for (const DrawItem& item : list) {
        if (item.tint.a <= 0 || !Clip(item.clip)) continue;
        item.picture ? DrawPicture(item) : DrawText(item);
    }
    pictures_.EndFrame();
    glyphs_.EndFrame();
}

Renderer::Texture Renderer::Upload(Image image) const {
    if (image.Memory().empty()) return {};
    SdlTexture handle(
        SDL_CreateTexture(Target(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height()));
    if (!handle) return {};
    // Every renderer takes this order of the channels as it is.
    for (Pixel& pixel : image.Memory()) std::swap(pixel.r, pixel.b);
    SDL_UpdateTexture(handle.get(), nullptr, image.Memory().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    return {std::move(handle), {static_cast<float>(image.Width()), static_cast<float>(image.Height())}};
}

/// Smooth scaling skips pixels when it shrinks to less than half, so a picture is halved until it nearly fits.
const Renderer::Texture& Renderer::TextureOf(const Picture& picture, Vec2 shown_size) {
    const Vec2 own = picture.Size();
    const float zoom = picture.Border() > 0 ? 1 : std::max(shown_size.x / own.x, shown_size.y / own.y);
    // Level 0 has two pixels to the reference pixel, as the assets do.
    int level = 0;
    for (float density = 1; level < kMostHalvings && density * 1.1f >= ScreenRateUI::GetY(zoom); density /= 2) ++level;

    return pictures_.Get(picture.Id() << 3 | static_cast<unsigned>(level), [&] {
        Image image = level == 0 ? picture.Pixels() : picture.CoarsePixels();
        const float wanted_width = own.x * 2 / static_cast<float>(1 << level);
        while (image.Width() > 1 && static_cast<float>(image.Width()) > wanted_width * 1.5f) image = image.Halved();
        image.BleedEdges();
        return Upload(std::move(image));
    });
}

const Renderer::Texture& Renderer::TextureOf(char32_t character, int pixel_size, int outline) {
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<unsigned>(pixel_size << 16 | outline);
    return glyphs_.Get(key, [&] {
        Font::Glyph glyph = Font::Rasterise(character, pixel_size, outline);
        glyph.image.BleedEdges();
        Texture texture = Upload(std::move(glyph.image));
        texture.offset = glyph.offset;
        return texture;
    });
}

bool Renderer::Clip(Rect clip) const {
    const SDL_Rect pixels = ToPixels(ScreenRateUI::mRect(clip));
    return !SDL_RectEmpty(&pixels) && SDL_RenderSetClipRect(Target(), &pixels) == 0;
}

void Renderer::DrawPicture(const DrawItem& item) {
    if (item.picture.Size() == Vec2{}) item.picture.Pixels();  // Reports the missing asset.
    if (item.transform.Bounds(item.box).Intersection(item.clip).IsEmpty()) return;
    const Texture& texture = TextureOf(item.picture, item.box.Size() * Magnitude(item.transform.scale));
    if (!texture.handle) return;

    const float border = item.picture.Border();
    if (border == 0) return Copy(texture, {0, 0, texture.size.x, texture.size.y}, item.box, item.transform, item.tint);

    const float source_border = border * texture.size.x / item.picture.Size().x;
    const float shown_border = std::min({border, item.box.width / 2, item.box.height / 2});
    const auto from_x = Cuts(0, texture.size.x, source_border), to_x = Cuts(item.box.x, item.box.width, shown_border);
    const auto from_y = Cuts(0, texture.size.y, source_border), to_y = Cuts(item.box.y, item.box.height, shown_border);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [=](const auto& x, const auto& y) {
                return Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]});
            };
            // A picture that is all border stretches the line where its halves meet.
            Rect source = slice(from_x, from_y);
            source.width = std::max(source.width, 1.f);
            source.height = std::max(source.height, 1.f);
            Copy(texture, source, slice(to_x, to_y), item.transform, item.tint);
        }
    }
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
        const Texture& texture = glyphs_.Get(KeyOf(item, pixel_size), [&] {
            return Upload(PaintText(layout, box, pixel, pixel_size, rim_width, item.style.outline));
        });
        const Rect whole{0, 0, texture.size.x, texture.size.y};
        return Copy(texture, whole, Transform{box.Corner(), pixel}.Bounds(whole), item.transform, item.tint);
    }

    const auto draw_glyphs = [&](int outline) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if (!room.Grown(2 * layout.size * zoom.y).Contains(item.transform.Apply(glyph.pen))) continue;
            const Texture& texture = TextureOf(glyph.character, pixel_size, outline);
            if (!texture.handle) continue;
            const Rect whole{0, 0, texture.size.x, texture.size.y};
            const Rect box = Transform{glyph.pen, pixel}.Bounds(whole.Moved(texture.offset));
            // Rims overlap, so they fade faster than the glyphs to look as if they faded with them.
            const float opacity = glyph.color.a * item.tint.a;
            const Color rim = item.style.outline * Color{1, 1, 1, glyph.color.a * opacity};
            Copy(texture, whole, box, item.transform, (outline > 0 ? rim : glyph.color) * item.tint);
        }
    };
    if (rim_width > 0) draw_glyphs(rim_width);
    draw_glyphs(0);
}

void Renderer::Copy(const Texture& texture, Rect source, Rect box, const Transform& transform, Color tint) const {
    SDL_SetTextureColorMod(texture.handle.get(), ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(texture.handle.get(), ToByte(tint.a));

    const Rect upright = Rect::Around(transform.Apply(box.Centre()), box.Size() * Magnitude(transform.scale));
    const Rect shown = ScreenRateUI::mRect(upright);
    const SDL_Rect from = ToPixels(source);
    SDL_Rect to = ToPixels(shown);
    // Rounding must not stretch by a pixel what is meant to be copied one to one.
    if (std::abs(shown.width - static_cast<float>(from.w)) < 0.01f) to.w = from.w;
    if (std::abs(shown.height - static_cast<float>(from.h)) < 0.01f) to.h = from.h;
    if (SDL_RectEmpty(&to)) return;

    const int flip =
        (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // What turns or swells moves more smoothly off the pixel grid.
    const bool off_grid = draws_between_pixels_ && (transform.degrees != 0 || Magnitude(transform.scale) != Vec2{1, 1});
    const auto on_grid = [](int pixels) { return static_cast<float>(pixels); };
    const SDL_FRect place = off_grid ? SDL_FRect{shown.x, shown.y, shown.width, shown.height}
                                     : SDL_FRect{on_grid(to.x), on_grid(to.y), on_grid(to.w), on_grid(to.h)};
    SDL_RenderCopyExF(Target(), texture.handle.get(), &from, &place, transform.degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}
