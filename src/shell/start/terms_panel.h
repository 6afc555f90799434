#pragma once

#include <string>

/// The terms of use, with a tick box and a confirm button.
class TermsPanel {
public:
    TermsPanel();

    /// Drags and coasts the text; once a frame while the panel is open.
    void AgreementScroll();
    /// True when the confirm button is pressed.
    bool Draw();

    /// The box is ticked.
    bool agreement = false;

private:
    std::string agreement_txt;
    float text_height_;

    /// How far the text has moved up, where that was a frame ago, and the coasting speed in pixels a frame.
    float agree1_scroll_val = 0;
    float before_agree1_scroll = 0;
    float agree1_scroll_speed = 0;
    /// The scroll position plus the pointer's y at the moment of the grab.
    float agree1_scroll_root = 0;
    bool grabbed_ = false;
};
