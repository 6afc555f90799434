#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"

/// Something that stays on the screen until it is hidden or destroyed. Nodes form two trees, the world and the
/// overlay in front of it. A component owns its nodes as members, parents before their children:
///
///     Node hero{Node::World(), {.position = {320, 980}, .depth = 5}};
///     Sprite body{hero, "Field/hero", {.pivot = kBottomCentre}};
///     Text name{hero, {-80, 0, 160, 30}, "", kNameStyle};
///
/// A plain node draws nothing; it moves, turns, scales, tints and hides its children as one.
class Node {
public:
    struct Options {
        Vec2 position{};
        float depth = 0;
        bool active = true;
    };

    static Node& World();
    static Node& Overlay();

    explicit Node(Node& parent) : Node(parent, Options{}) {}
    Node(Node& parent, Options options);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Whether this node and all its parents are active.
    bool IsShown() const;

    /// From this node's own coordinates to the screen's.
    Transform ToScreen() const;
    Vec2 ScreenPosition() const { return ToScreen().origin; }

    /// Whether this node is drawn after `other`, as far as their trees and depths tell.
    bool IsInFrontOf(const Node& other) const;

    /// Draws all that is shown under this node as one layer.
    void DrawTree(DrawList& list) const;

    /// Relative to the parent.
    Vec2 position{};
    Vec2 scale{1, 1};
    /// Degrees, clockwise.
    float rotation = 0;
    /// Adds to the parent's. A lower depth lies on top; at equal depth, what comes later in the tree does.
    float depth = 0;
    /// Multiplies the parent's; white changes nothing.
    Color tint = kWhite;
    bool active = true;
    /// When set, nothing of this node or its children shows outside this box, given in its own coordinates.
    std::optional<Rect> clip;

protected:
    /// Where a node stands once its parents are taken into account.
    struct Placement {
        Transform transform{};
        Rect clip = kScreen;
        Color tint = kWhite;
        float depth = 0;

        /// Adds an item that stands here.
        DrawItem& Add(DrawList& layer, const Picture& picture, Rect box) const {
            return layer.emplace_back(picture, box, transform, tint, depth, clip);
        }
    };

    virtual void Draw(DrawList& /*layer*/, const Placement& /*placement*/) const {}

private:
    Node() = default;
    void Collect(DrawList& layer, const Placement& of_parent) const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

/// A picture that hangs by a pivot, around which it turns and scales.
class Sprite : public Node {
public:
    struct Options {
        Vec2 position{};
        /// Without one the picture has its own size.
        std::optional<Vec2> size{};
        Vec2 pivot = kCentre;
        float depth = 0;
        bool active = true;
    };

    Sprite(Node& parent, Picture shown) : Sprite(parent, std::move(shown), Options{}) {}
    Sprite(Node& parent, Picture shown, Options options);

    /// Touch picking: whether it is shown and the screen point lies in the upright box around it.
    bool IsHit(Vec2 point) const { return IsShown() && ScreenBounds().Contains(point); }
    Rect ScreenBounds() const { return ToScreen().Bounds(Box()); }

    Picture picture;
    std::optional<Vec2> size;
    Vec2 pivot;

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;
    Rect Box() const;
};

/// A picture that fills a rectangle of its parent, for panels and buttons.
class ScreenPicture : public Sprite {
public:
    /// The `color` that leaves the picture unchanged.
    static constexpr Color kNeutral{0.5f, 0.5f, 0.5f, 0.5f};

    ScreenPicture(Node& parent, Rect rect, Picture shown);

    void SetOffset(Rect rect);

    /// A tint on half the usual scale, which the children do not inherit.
    Color color = kNeutral;

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;
};

/// A text in a box of its parent. It turns and scales around the box's centre, which is its position.
class Text : public Node {
public:
    Text(Node& parent, Rect box, std::string shown, const TextStyle& shown_in);

    /// Moves the box's corner and, unless `font_size` is -1, changes the size of the font.
    void SetOffset(Vec2 corner, float font_size = -1);

    std::string text;
    TextStyle style;
    Vec2 size;

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;
};
