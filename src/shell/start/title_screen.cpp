/*
 * Swaps the login button and the waiting label at the title's foot, and steps the label's dots by
 * a timer.
 */
#include "shell/start/title_screen.h"

#include "engine/clock.h"

TitleScreen::TitleScreen() {
    LoginButton.active = false;
    Black_BG.active = false;
    Black_BG.tint = kWhite.WithAlpha(0.5f);
}

void TitleScreen::ShowLoginButton() {
    LoginButton.active = true;
    WaitForLogin.active = false;
}

void TitleScreen::ShowWaiting(const std::string& base_text) {
    constexpr float kSecondsPerDot = 0.3f;
    constexpr std::string_view kMostDots = " . . . . .";

    LoginButton.active = false;
    WaitForLogin.active = true;
    std::string& label = WaitForLogin.text;
    if (!label.starts_with(base_text)) label = base_text + " . . .";

    wait_text_timer += Time::Delta();
    if (wait_text_timer <= kSecondsPerDot) return;
    wait_text_timer = 0;
    // The dots go 3, 4, 5 and back to 3, one step whenever the timer passes 0.3 seconds.
    label = label.ends_with(kMostDots) ? base_text + " . . ." : label + " .";
}
