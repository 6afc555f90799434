/*
 * Lays out the two kinds of HUD button, each with a caption placed relative to the button's own
 * corner.
 */
#include "mainscreen/hud_buttons.h"

#include "shell/theme.h"

// Places are 106 apart and buttons 102 wide, leaving gaps of 4; place 2 starts at 4 + 212 = 216.
BarButton::BarButton(Node& parent, int place, const std::string& picture, std::string caption)
    : UIButton(parent, {4 + 106 * static_cast<float>(place), 1033, 102, 100}, FaceOf(picture)),
      caption_(*this, {0, 66, 102, 26}, std::move(caption), kCaption.Sized(20)) {}

RoundButton::RoundButton(Node& parent, Vec2 corner, const std::string& picture, std::string caption)
    : UIButton(parent, {corner.x, corner.y, 84, 88}, FaceOf(picture)),
      caption_(*this, {4, 62, 76, 23}, std::move(caption), kCaption.Sized(17)) {}
