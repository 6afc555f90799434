#include "engine/window.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/audio.h"
#include "engine/event_translator.h"
#include "engine/gui.h"
#include "engine/renderer.h"
#include "engine/screen_rate.h"
#include "engine/stage.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
constexpr float kShareOfDesktop = 0.9f;
constexpr int kRingSize = 84;

class Video {
public:
    Video() {
        // A touch must not arrive a second time as the mouse, and the click that brings the focus counts too.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself SDL falls back on drivers that show nothing, and some complain aloud while they are tried.
        std::string drivers;
        if (SDL_getenv("DISPLAY")) drivers += "x11,";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        if (drivers.empty() && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.substr(0, drivers.size() - 1).c_str());
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(std::string("can't open the display: ") + SDL_GetError());
        }
        // Closing the terminal that started the game must save it too, unless it was started to outlive that.
        if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

SdlWindow OpenWindow(const std::string& title) {
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int sixteenth =
        static_cast<int>(static_cast<float>(std::min(desktop.h / 16, desktop.w / 9)) * kShareOfDesktop);
    SdlWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * sixteenth,
                                      16 * sixteenth,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    return window;
}

/// What the OpenGL driver of the current context calls itself. The function is looked up in the library that SDL has
/// loaded, so no header of it is needed.
std::string GlRendererName() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

int RenderDriverIndex(std::string_view name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && name == info.name) return index;
    }
    return -1;
}

SDL_Point OutputSize(SDL_Renderer* renderer) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

/// SDL's usual renderer, unless the OpenGL driver under it rasterises on the processor. Such a driver spends several
/// cores on a frame that SDL's own software renderer, which also draws the shots, draws on one. A renderer that the
/// user names in SDL_RENDER_DRIVER is kept.
SdlRenderer OpenRenderer(SDL_Window* window) {
    SdlRenderer usual(SDL_CreateRenderer(window, -1, 0));
    SDL_RendererInfo info{};
    if (!usual || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || SDL_GetRendererInfo(usual.get(), &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl")) {
        return usual;
    }
    if (!RasterisesOnProcessor(GlRendererName())) return usual;

    const SDL_Point pixels = OutputSize(usual.get());
    usual.reset();
    // The window's pixels then go to the display as they are, not through the same driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlRenderer software(SDL_CreateRenderer(window, RenderDriverIndex("software"), 0));
    // A dense display that gives the window's surface fewer pixels than OpenGL has would blur the picture.
    if (software) {
        const SDL_Point surface = OutputSize(software.get());
        if (surface.x == pixels.x && surface.y == pixels.y) return software;
        software.reset();
    }
    return SdlRenderer(SDL_CreateRenderer(window, -1, 0));
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

/// A white ring with dark edges, which shows on any backdrop.
Image PaintRing() {
    Image ring(2 * kRingSize, 2 * kRingSize);
    for (int y = 0; y < ring.Height(); ++y) {
        for (int x = 0; x < ring.Width(); ++x) {
            const Vec2 from_centre{static_cast<float>(x - kRingSize), static_cast<float>(y - kRingSize)};
            const float off_line = std::abs(from_centre.Length() - (kRingSize - 14));
            const auto grey = static_cast<std::uint8_t>(Lerp(255, 60, off_line - 6));
            ring.Set(x, y, {grey, grey, grey, static_cast<std::uint8_t>(Lerp(235, 0, off_line - 10))});
        }
    }
    return ring;
}

}  // namespace

bool RasterisesOnProcessor(std::string_view gl_renderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (gl_renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

class Window::Implementation {
public:
    Implementation(const std::string& title, const Picture& icon) : window_(OpenWindow(title)) {
        const Image pixels = icon.Pixels();
        SDL_SetWindowIcon(window_.get(), ViewOf(pixels).get());
        SDL_StopTextInput();
        FitScreen();
    }

    void Run(Stage& stage, AudioOutput* audio) {
        SDL_ShowWindow(window_.get());
        auto last_frame = SteadyClock::now();
        auto next_frame = last_frame;
        while (!stage.QuitRequested() && HandleEvents(stage, audio)) {
            const auto now = SteadyClock::now();
            stage.Frame(std::chrono::duration<double>(now - last_frame).count());
            last_frame = now;
            if (!stage.IsPaused()) Show();

            next_frame = std::max(next_frame + kFrameTime, now);
            std::this_thread::sleep_until(next_frame);
        }
    }

private:
    /// False when the app is to close; SDL reports SIGINT and SIGTERM as it does the close button.
    bool HandleEvents(Stage& stage, AudioOutput* audio) {
        FitScreen();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event, stage, audio);
            } else if (!stage.IsPaused()) {
                translator_.Translate(event, window_size_);
            }
        }
        FollowTextField();
        return true;
    }

    void HandleWindowEvent(Uint8 event, Stage& stage, AudioOutput* audio) {
        // The window's surface is made anew, without the pixels drawn before.
        if (event == SDL_WINDOWEVENT_SIZE_CHANGED) renderer_.Forget();
        if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST) {
            stage.SetFocused(event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
        if (minimised == stage.IsPaused()) return;
        translator_.Unpin();
        if (minimised) stage.SetFocused(false);
        stage.SetPaused(minimised);
        if (audio) audio->SetPaused(minimised);
    }

    /// A window narrower than 9:16 would cut the layout's sides off, so the screen gives up height instead.
    void FitScreen() {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        window_size_ = {static_cast<float>(width), static_cast<float>(height)};
        SDL_GetRendererOutputSize(renderer_.Target(), &width, &height);
        pixel_size_ = {static_cast<float>(width), static_cast<float>(height)};
        Screen::width = width;
        Screen::height = std::max(1, std::min(height, width * 16 / 9));
        screen_top_ = (height - Screen::height) / 2;
    }

    Vec2 ToReference(Vec2 fraction) const {
        return ScreenRateUI::ToReference(fraction * pixel_size_ - Vec2{0, static_cast<float>(screen_top_)});
    }

    /// The input method is on only while a field has the focus, and shows its candidates beside it.
    void FollowTextField() const {
        const auto field = gui::FocusedField();
        if (field.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!field) return SDL_StopTextInput();
        const Rect box = ScreenRateUI::mRect(*field).Moved({0, static_cast<float>(screen_top_)});
        const auto points = [&](float pixels) { return static_cast<int>(pixels * window_size_.y / pixel_size_.y); };
        const SDL_Rect rect{points(box.x), points(box.y), points(box.width), points(box.height)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    void Show() {
        DrawList list = Stage::Snapshot();
        if (const auto pinned = translator_.PinnedFinger()) {
            list.emplace_back(ring_, Rect::Around(*pinned, ring_.Size()));
        }
        renderer_.Draw(list, screen_top_, draws_in_software_ ? SDL_GetWindowSurface(window_.get()) : nullptr);
        SDL_RenderPresent(renderer_.Target());
    }

    Video video_;
    SdlWindow window_;
    Renderer renderer_{OpenRenderer(window_.get())};
    /// SDL's software renderer draws on the window's surface, which the renderer may then draw on too.
    bool draws_in_software_ = IsSoftware(renderer_.Target());
    EventTranslator translator_{[this](Vec2 fraction) { return ToReference(fraction); }};
    Picture ring_{{kRingSize, kRingSize}, PaintRing};
    /// In the desktop's units and in pixels, which differ on a dense display.
    Vec2 window_size_{};
    Vec2 pixel_size_{};
    int screen_top_ = 0;
};

Window::Window(const std::string& title, const Picture& icon)
    : implementation_(std::make_unique<Implementation>(title, icon)) {}

Window::~Window() = default;

void Window::Run(Stage& stage, AudioOutput* audio) {
    try {
        implementation_->Run(stage, audio);
    } catch (const std::exception&) {
        stage.Quit();  // A failure to draw must not cost the player's progress.
        throw;
    }
    stage.Quit();
}

bool Window::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool Window::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}
