#pragma once

#include "engine/geometry.h"

// Every layout is given on the 640 x 1136 reference screen. Its height fills the device's, and its width becomes
// a centred column 9/16 as wide as the device is high. Game code stays in reference pixels: the renderer and the
// window apply these rules to all that is drawn and touched.

/// The device screen, in pixels.
struct Screen {
    static inline int width = 640;
    static inline int height = 1136;
};

/// Reference pixels to device pixels.
class ScreenRateUI {
public:
    /// A horizontal length, or an x measured from the column's left edge.
    static float GetX(float x) { return ColumnWidth() / kScreen.width * x; }
    static float GetY(float y) { return static_cast<float>(Screen::height) / kScreen.height * y; }

    /// A rectangle in the centred column.
    static Rect mRect(Rect rect) { return mRectInGroup(rect).Moved({ColumnLeft(), 0}); }
    /// The same without the centring, for what is placed relative to something already centred.
    static Rect mRectInGroup(Rect rect) { return {GetX(rect.x), GetY(rect.y), GetX(rect.width), GetY(rect.height)}; }

    /// The way back, for touches.
    static Vec2 ToReference(Vec2 device) { return {(device.x - ColumnLeft()) / GetX(1), device.y / GetY(1)}; }

private:
    static float ColumnWidth() { return static_cast<float>(Screen::height) * 0.0625f * 9; }
    static float ColumnLeft() {
        const int middle = Screen::width / 2;
        return static_cast<float>(middle) + ColumnWidth() * -0.5f;
    }
};

class ScreenRateText {
public:
    /// The device font size for a reference size.
    static int FontSize(float size) { return static_cast<int>(ScreenRateUI::GetY(size)); }
};

/// Reference pixels to world units, in which the screen spans x -5.625..5.625 and, upward, y -10..10.
class SpriteObject {
public:
    static constexpr float GetX(float x) { return x / kPixelsAcross - kHalfWidth; }
    static constexpr float GetY(float y) { return y / -kPixelsDown + kHalfHeight; }
    static constexpr Vec3 GetPosition(float x, float y, float z) { return {GetX(x), GetY(y), z}; }
    /// The scale that makes a one-unit sprite that many reference pixels wide and high.
    static constexpr Vec3 GetScale(float width, float height) {
        return {width / kPixelsAcross, height / kPixelsAcross, 1};
    }

    /// The way back, for what moves by rules given in world units.
    static constexpr Vec2 ToReference(Vec3 world) {
        return {(world.x + kHalfWidth) * kPixelsAcross, (world.y - kHalfHeight) * -kPixelsDown};
    }

    /// Reference pixels to the world unit.
    static constexpr float kPixelsAcross = 56.88889f;
    static constexpr float kPixelsDown = 56.8f;

private:
    static constexpr float kHalfWidth = 5.625f;
    static constexpr float kHalfHeight = 10;
};
