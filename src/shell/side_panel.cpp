/*
 * Slides a panel by moving its root node, which carries the tab and the content along. The tab's
 * answering area moves with it, so TabTapped tests against where the last Slide left the panel.
 */
#include "shell/side_panel.h"

#include "engine/input.h"
#include "shell/theme.h"

namespace {

/// Closer to its goal than this, the panel has arrived.
constexpr float kSnapDistance = 0.5f;

}  // namespace

SidePanel::SidePanel(const Look& look)
    : look_(look),
      root_(Node::Overlay(), {.position = {-look.width, 0}, .depth = depth::kClosedSidePanel}),
      tab_(root_, Picture(look.tab_picture), {.position = {look.width, look.tab.y}, .pivot = kTopLeft}),
      caption_(tab_, {0, 62, 50, 96}, std::string(look.caption), kCaption.Sized(26)),
      content_(root_, {.active = false}) {}

bool SidePanel::TabTapped(bool accepts_press) {
    if (Input::Pressed()) {
        isAppearButtonDown = accepts_press && !gui::HasPress() && ButtonRect().Contains(Input::Pointer());
    }
    const bool tapped = isAppearButtonDown && Input::Released() && ButtonRect().Contains(Input::Pointer());
    // Cleared only after the test above, which still needs the press in the frame of its release.
    if (!Input::Held()) isAppearButtonDown = false;
    tab_.tint = isAppearButtonDown ? kHeldTint : kWhite;
    return tapped;
}

void SidePanel::Slide(bool open) {
    const float goal = open ? 0 : -look_.width;
    float& x = root_.position.x;
    // A width of 340 opens from -340 to -170, -85 and so on. The snap ends the halving, so a
    // closing panel's Edge() reaches exactly 0 and its content switches off.
    x = std::abs(goal - x) < kSnapDistance ? goal : Lerp(x, goal, 0.5f);

    content_.active = Edge() > 0;
    root_.depth = content_.active ? depth::kOpenSidePanel : depth::kClosedSidePanel;
}
