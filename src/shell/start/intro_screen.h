#pragma once

#include "engine/routine.h"
#include "shell/theme.h"

/// The story in pictures that leads into the game.
class IntroScreen {
public:
    /// Shows each picture in turn and ends on the loading text. A returning player may tap through.
    Routine Play(bool skippable);

private:
    Node root_{Node::Overlay()};
    ScreenPicture picture_{root_, kBackdropRect, {}};
    Text caption_{root_, {56, 904, 528, 118}, "", kPanelText.Sized(26).Colored(kInk)};
    Text TouchToContinue{root_, {20, 1066, 600, 40}, "화면을 터치하면 넘어갑니다", kCaption.Sized(24)};
    Text Nowloading{root_, {20, 1046, 600, 80}, "", kCaption.Sized(60)};
};
