/*
 * Renders draw lists through a software renderer into a surface in memory. Paint stops there,
 * while Draw goes on to return an opaque Image of it.
 */
#include "engine/canvas.h"

#include "engine/renderer.h"
#include "engine/screen_rate.h"
#include "engine/stage.h"

struct Canvas::Target {
    explicit Target(Renderer::Way way) : renderer(SdlRenderer(SDL_CreateSoftwareRenderer(surface.get())), way) {}

    // Declared before the renderer, whose initialiser needs it, and so destroyed after it.
    SdlSurface surface{SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_ARGB8888)};
    Renderer renderer;
};

Canvas::Canvas(bool plain)
    : target_(std::make_unique<Target>(plain ? Renderer::Way::kPlain : Renderer::Way::kSparing)) {}

Canvas::~Canvas() = default;

void Canvas::Paint(const DrawList& list) {
    target_->renderer.Draw(list, 0, target_->surface.get());
    // SDL may queue drawing commands, so without this the surface could be read before they are
    // carried out.
    SDL_RenderFlush(target_->renderer.Target());
}

void Canvas::Forget() {
    target_->renderer.Forget();
}

std::size_t Canvas::CopiesHeld() const {
    return target_->renderer.CopiesHeld();
}

Image Canvas::Draw(const DrawList& list) {
    Paint(list);
    Image image = ImageOf(*target_->surface);
    // Blending leaves rounding errors in the opacity, which a screen does not have.
    for (Pixel& pixel : image.Memory()) pixel.a = 255;
    return image;
}

Image CaptureScreen() {
    return Canvas().Draw(Stage::Snapshot());
}
