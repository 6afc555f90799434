#pragma once

#include "engine/component.h"
#include "shell/theme.h"

/// The messenger platform's logo, for two seconds or until a touch.
class FirstScene : public Component {
public:
    void Start() override { StartRoutine(ShowLogo()); }

private:
    Routine ShowLogo();

    ScreenPicture backdrop_{Node::Overlay(), kBackdropRect, "Start/platform_backdrop"};
    Node LogoNuvra{Node::Overlay(), {.active = false}};
    ScreenPicture emblem_{LogoNuvra, {170, 340, 300, 320}, "Start/platform_logo"};
    Text name_{LogoNuvra, {120, 655, 400, 90}, "누브라", {.size = 64, .color = Color::Hex(0x25B09E), .align = kCentre}};
};
