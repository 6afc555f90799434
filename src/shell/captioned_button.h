#pragma once

#include <string>

#include "shell/theme.h"

/// A node button with a white caption. `picture` names its two faces, as in "UI/button".
class CaptionedButton : public UIButton {
public:
    /// The caption fills the face, above the button's lip.
    CaptionedButton(Node& parent, Rect rect, const std::string& picture, std::string text)
        : CaptionedButton(parent, rect, picture, std::move(text), {8, 0, rect.width - 16, rect.height - 5}) {}

    /// `box` is measured from the button's corner.
    CaptionedButton(Node& parent, Rect rect, const std::string& picture, std::string text, Rect box)
        : UIButton(parent, rect, FaceOf(picture)), caption(*this, box, std::move(text), kCaption.Unwrapped()) {}

    Text caption;
};
