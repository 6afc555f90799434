#pragma once

#include <cstddef>
#include <memory>

#include "engine/draw_list.h"

/// Rasterises draw lists in memory, at the size that the Screen has when it is made. It needs no display. Like a
/// window, it keeps its pixels from one list to the next, and draws anew only what changed.
class Canvas {
public:
    /// `plain` draws every item in full as it comes, which the usual, sparing way is compared and measured against.
    explicit Canvas(bool plain = false);
    ~Canvas();

    /// Rasterises the list and returns the picture.
    Image Draw(const DrawList& list);
    /// Only rasterises it, as a window's frame does.
    void Paint(const DrawList& list);
    /// The next list is drawn whole, as on a new canvas that has the same pictures at hand.
    void Forget();
    /// In bytes, what the copies of pictures that it keeps, scaled or turned, take.
    std::size_t CopiesHeld() const;

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

/// A picture of what the screen shows.
Image CaptureScreen();
