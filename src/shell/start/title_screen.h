#pragma once

#include <string>

#include "shell/theme.h"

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
    void Open(std::string_view text, float font_size);
    void Close() { root_.active = false; }
    bool IsOpen() const { return root_.active; }
    bool Shows(std::string_view text) const { return IsOpen() && PopupBox_Text.text == text; }

    // To poll while it is open.
    bool ButtonPressed() { return PopupBox_Button.isDown(); }
    bool HelpPressed() { return PopupBox_UpdateTip.isDown(); }

private:
    Node root_{Node::Overlay(), {.depth = -1, .active = false}};
    Sprite shade_{root_, "UI/message_plate", {.pivot = kTopLeft}};
    ScreenPicture panel_{root_, {40, 400, 560, 330}, kPanel};
    Text PopupBox_Text{panel_, {28, 28, 504, 180}, "", kPanelText.Colored(kInk).Unwrapped()};
    UIButton PopupBox_Button{panel_, {60, 222, 210, 76}, FaceOf("UI/button")};
    Text button_caption_{PopupBox_Button, {0, 0, 210, 70}, "확인", kCaption.Sized(28)};
    UIButton PopupBox_UpdateTip{panel_, {290, 222, 210, 76}, FaceOf("UI/button_blue")};
    Text help_caption_{PopupBox_UpdateTip, {0, 0, 210, 70}, "도움말", kCaption.Sized(28)};
};
