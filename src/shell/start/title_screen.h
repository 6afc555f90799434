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
