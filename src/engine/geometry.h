#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// A point or a size. Unless said otherwise it is in reference pixels, with the origin top left and y down.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

/// A point in world units (see SpriteObject): y up, and z away from the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    static constexpr Rect Between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Corner() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }

    constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect Intersection(Rect other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        return {low.x, low.y, std::max(0.f, std::min(Right(), other.Right()) - low.x),
                std::max(0.f, std::min(Bottom(), other.Bottom()) - low.y)};
    }
    constexpr Rect Union(Rect other) const {
        return Between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())});
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// The reference screen, on which every layout is given.
inline constexpr Rect kScreen{0, 0, 640, 1136};

/// Places within a box, as fractions of its size: how a text is aligned and where a sprite has its pivot.
inline constexpr Vec2 kTopLeft{0, 0}, kTopCentre{0.5f, 0}, kTopRight{1, 0};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 1}, kBottomCentre{0.5f, 1}, kBottomRight{1, 1};

/// Scales, then turns clockwise, then moves. A negative scale mirrors.
struct Transform {
    Vec2 origin{};
    Vec2 scale{1, 1};
    float degrees = 0;

    Vec2 Apply(Vec2 point) const {
        const Vec2 scaled = point * scale;
        if (degrees == 0 || scaled == Vec2{}) return origin + scaled;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sin = std::sin(radians), cos = std::cos(radians);
        return origin + Vec2{scaled.x * cos - scaled.y * sin, scaled.x * sin + scaled.y * cos};
    }

    /// The transform of a child that is placed by `local` inside this one.
    Transform Then(const Transform& local) const {
        const bool mirrored = scale.x * scale.y < 0;
        return {Apply(local.origin), scale * local.scale, degrees + (mirrored ? -local.degrees : local.degrees)};
    }

    /// The upright box around a transformed rectangle.
    Rect Bounds(Rect rect) const {
        const Rect diagonal = Rect::Between(Apply(rect.Corner()), Apply({rect.Right(), rect.Bottom()}));
        if (degrees == 0) return diagonal;
        return diagonal.Union(Rect::Between(Apply({rect.Right(), rect.y}), Apply({rect.x, rect.Bottom()})));
    }
};

/// Goes the fraction `t`, held to 0..1, of the way from `from` to `to`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}
