#pragma once

#include <string>

#include "engine/buttons.h"

/// One of the six buttons of the bottom bar, counted from the left. `picture` names its two faces, as in "UI/bar_gem".
class BarButton : public UIButton {
public:
    BarButton(Node& parent, int place, const std::string& picture, std::string caption);

private:
    Text caption_;
};

/// A round button with a ribbon for its caption.
class RoundButton : public UIButton {
public:
    /// The corner of one of the five places down the right edge.
    static constexpr Vec2 AtRightEdge(int place) { return {550, 182 + 92 * static_cast<float>(place)}; }

    RoundButton(Node& parent, Vec2 corner, const std::string& picture, std::string caption);

private:
    Text caption_;
};

/// The places that the HUD leaves to the social screen. Its buttons hang under a node at depth::kHud.
inline constexpr int kFriendsBarPlace = 5;
inline constexpr int kRankingEdgePlace = 3;
