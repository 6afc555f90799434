#pragma once

#include "shell/captioned_button.h"

/// The nodes of the celebration for overtaking a friend. It starts hidden.
class OutrunNotice : public Node {
public:
    OutrunNotice();

    ScreenPicture shade;
    ScreenPicture panel;
    Sprite rays;
    Sprite crown;
    Text OutrunEffect_SubTitle;
    Sprite OutrunEffect_Friend_Pic;
    Text OutrunEffect_Friend_name;
    CaptionedButton OutrunEffect_Post;
    CaptionedButton OutrunEffect_OK;
};
