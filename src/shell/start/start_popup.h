#pragma once

#include <string_view>

#include "shell/captioned_button.h"

/// The start scene's popup box. Its text tells what its button does.
class StartPopup {
public:
    enum class Cancel { None, Offered };

    void Open(std::string_view text, float font_size, Cancel cancel = Cancel::None);
    void Close() { root_.active = false; }
    bool IsOpen() const { return root_.active; }
    bool Shows(std::string_view text) const { return IsOpen() && PopupBox_Text.text == text; }

    // To poll while it is open.
    bool ButtonPressed() { return PopupBox_Button.isDown(); }
    bool CancelPressed() { return cancel_button_.isDown(); }
    bool HelpPressed() { return PopupBox_UpdateTip.isDown(); }

private:
    /// The middle one of the row.
    static constexpr Rect kButton{200, 222, 160, 76};

    Node root_{Node::Overlay(), {.depth = -1, .active = false}};
    Sprite shade_{root_, "UI/message_plate", {.pivot = kTopLeft}};
    ScreenPicture panel_{root_, {40, 400, 560, 330}, kPanel};
    Text PopupBox_Text{panel_, {28, 28, 504, 180}, "", kPanelText.Colored(kInk).Unwrapped()};
    CaptionedButton PopupBox_Button{panel_, kButton, "UI/button", "확인"};
    CaptionedButton cancel_button_{panel_, kButton, "UI/button_gray", "취소"};
    CaptionedButton PopupBox_UpdateTip{panel_, kButton, "UI/button_blue", "도움말"};
};
