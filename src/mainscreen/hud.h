#pragma once

#include <string>

#include "mainscreen/hud_buttons.h"

/// What the main screen always shows around the play field: the bar, the round buttons and the two gem counters.
/// These are only the nodes; ingameUI polls the buttons.
class Hud {
public:
    static constexpr Rect kBar{0, 1026, 640, 110};

    Hud();

    /// Writes the two digit strings, and keeps each icon just left of its number.
    void ShowBalances(const std::string& gems, const std::string& wing_gems);

private:
    Node root_;
    ScreenPicture bar_;

public:
    // The bar, and the cover that lies over it while no page can be opened.
    BarButton Button1;
    BarButton Button2;
    BarButton Button3;
    BarButton Button4;
    BarButton FreeJamButton;
    ScreenPicture ButtonFrontBG;

    // The round buttons. The cat's shows once the cat is owned.
    RoundButton Rullet_Button;
    RoundButton SkinButton;
    RoundButton DailyGiftButton;
    RoundButton CommunityButton;
    RoundButton CharacterCatButton;

    // The counters, all under one node.
    Node counters;
    UIButton JamButton;
    Sprite JamIcon;
    Text JamText;
    ScreenPicture RulletPointPlate;
    Sprite RulletPointIcon;
    Text RulletPointText;

    // Notes on the low-quality mode.
    ScreenPicture AutoPause_Message;
    ScreenPicture LowQualityMode_Label;

    Sprite VIP_Carpet;

private:
    Text auto_pause_text_;
    Text low_quality_text_;
    std::string shown_gems_;
};
