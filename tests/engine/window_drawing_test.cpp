// Where the OpenGL driver rasterises on the processor, the window draws with SDL's software renderer straight onto
// its surface, whose pixels have no opacity of their own. It must show what the shots show.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/screen_rate.h"
#include "engine/stage.h"
#include "engine/window.h"
#include "mainscreen/ingame_ui.h"
#include "playtest/player.h"
#include "playtest/prepared_saves.h"
#include "shell/theme.h"

namespace {

TEST(Window, KnowsTheOpenGlDriversThatRasteriseOnTheProcessor) {
    const std::pair<std::string_view, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& [name, on_processor] : cases) EXPECT_EQ(RasterisesOnProcessor(name), on_processor) << name;
}

class WindowDrawingTest : public testing::Test {
protected:
    WindowDrawingTest() : player(Prepare()) {
        player.Start();
        while (player.Sees("닫기")) player.Press("닫기");
        // All ten characters swing and banknotes pour, with turned, scaled, tinted and fading pictures and texts.
        ingameUI::Instance->fevergauge = 0;
        player.Down(0, kScreen.Centre());
        player.Wait(3);
    }

    Player::Options Prepare() {
        Log::Redirect([](std::string_view) {});
        Player::Options options{.data_folder = data_folder.Path(), .width = 540, .height = 960};
        InstallSaves("late", options);
        return options;
    }

    /// Three frames drawn by `window` on `surface` must be the shots, to the pixel or to within `shades` a channel.
    void ExpectTheShots(Renderer& window, SDL_Surface& surface, int shades = 0) {
        Canvas canvas;
        for (int frame = 0; frame < 3; ++frame) {
            const DrawList list = Stage::Snapshot();
            window.Draw(list, 0, &surface);
            SDL_RenderFlush(window.Target());
            const Image shown = ImageOf(surface);
            const Image shot = canvas.Draw(list);
            ASSERT_EQ(shown.Memory().size(), shot.Memory().size());
            int differing = 0;
            for (std::size_t i = 0; i < shot.Memory().size(); ++i) {
                const Pixel a = shown.Memory()[i], b = shot.Memory()[i];
                const auto apart = [&](std::uint8_t one, std::uint8_t other) { return std::abs(one - other) > shades; };
                differing += apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b) ? 1 : 0;
            }
            EXPECT_EQ(differing, 0) << "frame " << frame;
            player.Frame();
        }
    }

    TemporaryFolder data_folder;
    Player player;
};

TEST_F(WindowDrawingTest, DrawsInSoftwareWhatTheShotsShow) {
    // The surface that an X display gives a window.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_RGB888));
    Renderer window(SdlRenderer(SDL_CreateSoftwareRenderer(surface.get())));
    ExpectTheShots(window, *surface);
}

TEST_F(WindowDrawingTest, LeavesTheDrawingToSdlOnASurfaceWithPixelsInAnotherFormat) {
    // Some displays give a window pixels in another order, or fewer of them; the renderer's own blending takes neither.
    // SDL draws it all then, and rounds its sums otherwise. With fewer bits, each blend rounds again.
    for (const auto& [format, shades] : {std::pair{SDL_PIXELFORMAT_ABGR8888, 4}, {SDL_PIXELFORMAT_RGB565, 16}}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const SdlSurface surface(
            SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, SDL_BITSPERPIXEL(format), format));
        Renderer window(SdlRenderer(SDL_CreateSoftwareRenderer(surface.get())));
        ExpectTheShots(window, *surface, shades);
    }
}

TEST_F(WindowDrawingTest, ASoftwareRendererThatHoldsItsDrawingBackDrawsInOrder) {
    // With no OpenGL at all, SDL picks its software renderer for the window itself, and then queues what it is given.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        const SdlWindow shown(SDL_CreateWindow("", 0, 0, Screen::width, Screen::height, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(shown) << SDL_GetError();
        Renderer window(SdlRenderer(SDL_CreateRenderer(shown.get(), -1, 0)));
        SDL_Surface* surface = SDL_GetWindowSurface(shown.get());
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        ExpectTheShots(window, *surface);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
