#pragma once

#include <string>

#include "shell/captioned_button.h"

/// The title picture, with the login button or the waiting label at its foot.
class TitleScreen {
public:
    TitleScreen();

    void ShowLoginButton();
    /// Shows the waiting label instead, whose dots grow with each frame's call.
    void ShowWaiting(const std::string& base_text);
    void Hide() { Title.active = false; }
    /// Until the terms are agreed to.
    void SetDimmed(bool dimmed) { Black_BG.active = dimmed; }

    bool IsShown() const { return Title.active; }
    bool ShowsLoginButton() const { return LoginButton.IsShown(); }
    bool LoginPressed() { return LoginButton.isDown(); }

private:
    Node Title{Node::Overlay()};
    ScreenPicture picture_{Title, kBackdropRect, "Start/title"};
    Text name_{Title, {110, 137, 420, 110}, "구름 마법봉", kCaption.Sized(84).Colored(kGold).Unwrapped()};
    UIButton LoginButton{Title, {120, 1010, 400, 92}, FaceOf("Start/login")};
    Text login_caption_{LoginButton, {80, 0, 300, 84}, "누브라 로그인", kCaption.Sized(32)};
    Text WaitForLogin{Title, {20, 1026, 600, 60}, "", kCaption.Sized(32)};
    ScreenPicture Black_BG{Title, kScreen, BlackBG};
    float wait_text_timer = 0;
};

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
