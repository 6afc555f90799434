#pragma once

#include <array>
#include <string>

#include "engine/picture.h"

inline constexpr int kWheelSlots = 8;

/// A wheel's picture and the words on it. Slot 0 is at the top and the others follow counter-clockwise.
struct WheelLook {
    static const WheelLook& Normal();
    static const WheelLook& Today();
    static const WheelLook& Point();
    static const WheelLook& VIP();
    static const WheelLook& Rebirth();

    /// Draws the wheel at rest in the GUI, with its labels, rim, hub and pointer. The rim fills the square.
    void Draw(Rect square) const;

    Picture picture;
    std::array<std::string, kWheelSlots> labels;
};
