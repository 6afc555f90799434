#pragma once

#include <string>
#include <vector>

#include "engine/picture.h"
#include "engine/text_style.h"

/// One picture or one text on the reference screen.
struct DrawItem {
    /// Hundreds are made in every frame, so they are made in place and in one step.
    DrawItem(const Picture& shown, Rect in_box, const Transform& placed = {}, Color tinted = kWhite, float at_depth = 0,
             Rect clipped = kScreen)
        : box(in_box), transform(placed), clip(clipped), tint(tinted), depth(at_depth), picture(shown) {}

    /// The box that the picture fills or the text is set in, before `transform`.
    Rect box;
    Transform transform;
    /// Nothing shows outside this, which is upright and not transformed.
    Rect clip;
    Color tint;
    /// Within a layer, a lower depth lies on top.
    float depth;

    /// None for a text.
    Picture picture;
    std::string text;
    TextStyle style;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

/// An empty list with room for the busiest screen. To let a list grow in every frame costs more than to fill it.
DrawList RoomyDrawList();

/// Puts a layer's items on top of `list`: the deepest first, and those of equal depth in their own order.
void AppendLayer(DrawList& list, DrawList layer);
