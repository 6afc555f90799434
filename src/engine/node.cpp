/*
 * Keeps the tree of nodes and turns it into draw items. Nodes link themselves to their parent when
 * built and unlink when destroyed; the links own nothing. Drawing walks down from a node, passing
 * on the combined transform, clip, tint and depth, and each kind of node adds its item in Draw.
 * Position and visibility queries walk up the parents instead, so nothing is cached and fields may
 * change at any time.
 */
#include "engine/node.h"

Node& Node::World() {
    // Built on first use, so even a static node finds its root there, and the root is destroyed
    // after it.
    static Node root;
    return root;
}

Node& Node::Overlay() {
    static Node root;
    return root;
}

Node::Node(Node& parent, Options options)
    : position(options.position), depth(options.depth), active(options.active), parent_(&parent) {
    parent.children_.push_back(this);
}

Node::~Node() {
    // Children that outlive their parent become roots, and their own destructors then leave the
    // dead parent alone.
    for (Node* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

bool Node::IsShown() const {
    return active && (!parent_ || parent_->IsShown());
}

Transform Node::ToScreen() const {
    const Transform local{position, scale, rotation};
    return parent_ ? parent_->ToScreen().Then(local) : local;
}

bool Node::IsInFrontOf(const Node& other) const {
    const auto nearness = [](const Node* node) {
        float total_depth = 0;
        for (; node->parent_; node = node->parent_) total_depth += node->depth;
        // Pairs compare the tree first, so the overlay wins at any depth. Within a tree the lower
        // sum wins: depth 5 under a parent of 2 makes 7 and lies behind a total of 3.
        return std::pair(node == &Overlay(), -total_depth);
    };
    return nearness(this) > nearness(&other);
}

void Node::DrawTree(DrawList& list) const {
    DrawList layer = RoomyDrawList();
    Collect(layer, {});
    AppendLayer(list, std::move(layer));
}

void Node::Collect(DrawList& layer, const Placement& of_parent) const {
    Placement placement{of_parent.transform.Then({position, scale, rotation}), of_parent.clip, of_parent.tint * tint,
                        of_parent.depth + depth};
    // The box is first brought to screen coordinates, and intersecting means that a child can
    // narrow its parent's clip but not widen it.
    if (clip) placement.clip = placement.clip.Intersection(placement.transform.Bounds(*clip));
    Draw(layer, placement);
    for (const Node* child : children_) {
        if (child->active) child->Collect(layer, placement);
    }
}

Sprite::Sprite(Node& parent, Picture shown, Options options)
    : Node(parent, {options.position, options.depth, options.active}),
      picture(std::move(shown)),
      size(options.size),
      pivot(options.pivot) {}

Rect Sprite::Box() const {
    const Vec2 extent = size ? *size : picture.Size();
    // Puts the pivot at the node's origin: 100 by 50 with pivot (0.5, 0.5) starts at (-50, -25).
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

void Sprite::Draw(DrawList& layer, const Placement& placement) const {
    if (picture) placement.Add(layer, picture, Box());
}

ScreenPicture::ScreenPicture(Node& parent, Rect rect, Picture shown)
    : Sprite(parent, std::move(shown), {.position = rect.Corner(), .size = rect.Size(), .pivot = kTopLeft}) {}

void ScreenPicture::SetOffset(Rect rect) {
    position = rect.Corner();
    size = rect.Size();
}

void ScreenPicture::Draw(DrawList& layer, const Placement& placement) const {
    // The children are drawn with the original placement, so the colour goes into a copy. Doubling
    // makes the neutral 0.5 a factor of 1.
    Placement colored = placement;
    colored.tint = placement.tint * color * Color{2, 2, 2, 2};
    Sprite::Draw(layer, colored);
}

Text::Text(Node& parent, Rect box, std::string shown, const TextStyle& shown_in)
    : Node(parent, {.position = box.Centre()}), text(std::move(shown)), style(shown_in), size(box.Size()) {}

void Text::SetOffset(Vec2 corner, float font_size) {
    // The position is the centre: a 160 by 30 box with its corner at (10, 20) stands at (90, 35).
    position = corner + size * 0.5f;
    if (font_size != -1) style.size = font_size;
}

void Text::Draw(DrawList& layer, const Placement& placement) const {
    if (text.empty()) return;
    // The item has no picture, only the box in which the text is set.
    DrawItem& item = placement.Add(layer, {}, Rect::Around({}, size));
    item.text = text;
    item.style = style;
}
