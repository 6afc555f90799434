#pragma once

#include <memory>

#include "engine/draw_list.h"

/// Rasterises draw lists in memory, at the size that the Screen has when it is made. It needs no display.
class Canvas {
public:
    Canvas();
    ~Canvas();

    Image Draw(const DrawList& list);

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

/// A picture of what the screen shows.
Image CaptureScreen();
