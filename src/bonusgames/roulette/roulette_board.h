#pragma once

#include <string>

#include "bonusgames/roulette/wheel.h"
#include "engine/buttons.h"
#include "engine/date_time.h"

// The boards are only nodes; ingameUI polls their buttons and writes their labels.

/// A wide button under the wheel, with a picture of its cost at the left.
class StartButton : public UIButton {
public:
    /// `look` names its pictures.
    StartButton(Node& parent, float x, const std::string& look, std::string caption_text);

    Text caption;
};

/// A second line on a start button, for which the caption makes room.
class PriceLabel : public Text {
public:
    PriceLabel(StartButton& button, std::string price);
};

class TabButton : public UIButton {
public:
    TabButton(Node& parent, int column, const std::string& look, std::string caption_text);

    /// Tints the tab's own picture, but not its caption or trim.
    void SetTint(Color shade) { color = shade * kNeutral; }

private:
    ScreenPicture trim_;
    Text caption_;
};

/// A dark strip under the start buttons with a remark in it.
class NoteStrip : public ScreenPicture {
public:
    NoteStrip(Node& parent, float font_size);

    Text Label;
};

/// The board that the four roulettes share.
class RouletteBoard : public Node {
public:
    enum class Tab { Normal, Today, Point, VIP };

    RouletteBoard();

    void Show(Tab tab);
    void ShowLastAttendance(DateTime last_spin, bool vip);

private:
    /// A button that nobody polls, so that no press reaches what lies under the board.
    UIButton Rullet_BG;
    ScreenPicture stage_;

public:
    Wheel Rullet_Spinner;
    TabButton Rullet_Tab_Normal_Button;
    TabButton Rullet_Tab_Today_Button;
    TabButton Rullet_Tab_Point_Button;
    TabButton Rullet_Tab_VIP_Button;
    UIButton Rullet_Cancel_Button;

    StartButton Rullet_Start_Button;
    StartButton Rullet_Start_ADs_Button;
    StartButton Rullet_Today_Start_Button;
    StartButton Rullet_Point_Start_Button;
    StartButton Rullet_VIP_Start_Button;
    StartButton Rullet_VIP_Start_ADs_Button;
    UIButton VIPButton;

    PriceLabel Rullet_VIP_Price_Label;
    Text Rullet_LastResult_Label;
    Text Rullet_LastPlay_Label;
    Text Rullet_LeftPoint_Label;
    NoteStrip attendance_rule;
    NoteStrip Rullet_VIP_LEVEL_Label;

private:
    PriceLabel normal_price_;
    PriceLabel point_price_;
    Text vip_caption_;
};

class RebirthBoard : public Node {
public:
    RebirthBoard();

private:
    UIButton backdrop_;
    ScreenPicture stage_;
    Text title_;

public:
    Wheel RulletRebirth_Spinner;
    StartButton RulletRebirth_Start_Button;
    UIButton RulletRebirth_Cancel_Button;
};
