#pragma once

#include <string>
#include <string_view>

#include "bonusgames/minigames/minigame_manager.h"
#include "economy/money.h"

/// One of the six games, with the pieces of screen that several of them share.
/// Positions are in the frame's panel, 640 by 762, of which the games have all below the payment row.
class Minigame {
public:
    explicit Minigame(MinigameManager& frame) : frame_(frame) {}
    virtual ~Minigame() = default;

    /// Draws the game, idle or running, and serves its buttons.
    virtual void Draw() = 0;

    /// What each result pays for the chosen payment, the best first.
    virtual std::string RewardPreview() const = 0;

    static constexpr Rect kField{0, 285, 640, 477};
    static constexpr Color kGuideColor{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr TextStyle kText{.color = kBlack, .align = kTopCentre};

protected:
    bool IsRunning() const { return frame_.isMinigameProcess; }
    /// `count` during a run, and what a run begins with or could reach while idle.
    int WhileRunning(int count, int idle) const { return IsRunning() ? count : idle; }

    /// The screen is touched, and not for the sake of something that has paused the game.
    static bool IsTouchHeld();
    /// One frame's move to and fro: at `low` and at `high` the position stops and the direction, 1 or -1, flips.
    static void Drift(float& position, float& direction, float speed, float low, float high);

    // Previews.
    std::string MultiplierByTriesPreview() const;
    std::string MultiplierLine(int label, int count) const;
    std::string LevelsLine(int label, std::string_view unit, int count) const;

    // The screen.
    void DrawMultiplierHeadline(std::string_view what, Money amount, int count) const;
    void DrawLevelsHeadline() const;
    /// A table 180 wide.
    void DrawPreview(Vec2 corner) const;
    static void DrawChances(int chances);
    static void DrawLine(Rect line, Color color);
    static bool ActionButton(Rect rect, std::string_view caption);
    /// "도전", which leads through the payment to `start`.
    void ChallengeButton(Rect rect, MinigameManager::StartMinigameDelegate start) const;

    MinigameManager& frame_;
};
