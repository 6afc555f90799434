#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/desktop.h"
#include "engine/picture.h"

class AudioOutput;
class Stage;

/// Whether the OpenGL driver that calls itself so rasterises on the processor rather than on a graphics card.
bool RasterisesOnProcessor(std::string_view gl_renderer);

/// The portrait window that stands in for a phone. The mouse is a finger, a right click pins a second one, Esc is
/// the Back key, and minimising is the pause.
class Window : public Desktop {
public:
    /// The window stays hidden until it runs. Throws a one-line reason when there is no display.
    Window(const std::string& title, const Picture& icon);
    ~Window() override;

    /// Runs the stage at 60 frames a second until the game, the user, SIGINT, SIGTERM or SIGHUP ends it, and quits it.
    void Run(Stage& stage, AudioOutput* audio);

    bool CopyToClipboard(const std::string& text) override;
    bool OpenAddress(const std::string& address) override;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};
