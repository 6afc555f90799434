#pragma once

#include <string>

#include "economy/money.h"
#include "engine/animation.h"
#include "engine/buttons.h"
#include "playfield/last_shown.h"
#include "shell/side_panel.h"

/// What the player sees of the building: the house on the hill with its floor count, and the panel that sells more.
class BuildingView {
public:
    BuildingView();

    void Update(float seconds) { animator_.Advance(seconds); }

    void ShowFloors(const std::string& floors);
    void ShowPrices(Money one_level, Money ten_levels);
    void ShowWallet(Money wallet);
    /// Greys the three build buttons.
    void ShowBusy(bool busy);
    /// The house gives a little jump.
    void Celebrate() { animator_.Play(growth_); }

    SidePanel panel;
    ScreenPicture backdrop;
    UIButton Button_Build;
    UIButton Button_Build_100;
    UIButton Button_Build_10000;
    UIButton Button_Post;
    UIButton Button_Rankwar;
    Text RankWarScore_Label;
    Text RankWarTimer_Label;

private:
    Text Label_Floor;
    Text Label_TotalMoney;
    Text one_level_caption_;
    Text Label_Price;
    Text Label_Price_100;
    Text build_all_caption_;
    Text post_caption_;
    LastShown<Money> shown_wallet_;

    Sprite house_;
    Text Label_OutUI_Floor;
    Clip growth_;
    Animator animator_;
};
