#pragma once

#include "engine/animation.h"
#include "engine/buttons.h"
#include "playfield/last_shown.h"

// The things on the play field that show a timer. Each formats its text only when what it shows has changed.

/// Minutes and seconds on a small plate. It starts hidden.
class Countdown {
public:
    Countdown(Node& parent, Vec2 centre);

    void Show(double seconds_left);
    void Hide() { plate_.active = false; }

private:
    Sprite plate_;
    Text label_;
    LastShown<long long> shown_seconds_;
};

/// Tells how the cat's errand stands.
class CatErrandSign {
public:
    CatErrandSign();

    void ShowAtHome();
    void ShowWait(double seconds_left);
    void ShowReady();

private:
    Node root_;
    Countdown ItemReceiveTime_Label;
    Sprite ItemReceive_Complete_Obj;
};

/// The treasure of the last sub-character: shut under a countdown, or ready to be pressed.
class TreasureChest {
public:
    TreasureChest();

    void Hide() { TreasureOpen_Obj.active = false; }
    void ShowWait(double seconds_left);
    void ShowReady();

    /// To be polled once a frame while it is ready.
    bool isDown() { return TreasureOpen_Complete_Obj.isDown(); }

private:
    Node TreasureOpen_Obj;
    Sprite shut_;
    UISpriteButton TreasureOpen_Complete_Obj;
    Particles glitter_;
    Countdown TreasureOpenTime_Label;
};

/// The clockwork woodpecker of the auto-touch item, with its gauge.
class AutoTouchButton {
public:
    explicit AutoTouchButton(Node& parent);

    /// Once a frame. `fill` goes from 0 to 1.
    void Update(float fill);

    // The label.
    void ShowSecondsLeft(float seconds);
    void ShowRecharge(double seconds_left);
    void ClearLabel();

    /// It pecks while this is set.
    bool down = false;

private:
    Sprite bird_;
    Sprite frame_;
    Sprite AutoGauge_Img;
    Text AutoGauge_Recover_TimeLabel;
    LastShown<float> shown_gauge_;
    LastShown<long long> shown_recharge_;
};
