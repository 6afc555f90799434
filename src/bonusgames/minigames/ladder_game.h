#pragma once

#include <array>

#include "bonusgames/minigames/minigame.h"

/// The rungs between four upright lines. No two rungs of a row share a line, so every line has its own way down.
struct LadderRungs {
    static constexpr int kLines = 4;
    static constexpr int kGaps = kLines - 1;
    static constexpr int kRows = 7;

    /// 7 to 14 rungs, or fewer when no place is left for another.
    static LadderRungs Draw();

    /// Whether a rung joins lines `gap` and `gap` + 1; never outside the ladder.
    bool Has(int gap, int row) const { return gap >= 0 && gap < kGaps && Ladder_vals[gap][row]; }
    /// The line on which one leaves a row that was entered on `line`.
    int Cross(int line, int row) const { return Has(line, row) ? line + 1 : Has(line - 1, row) ? line - 1 : line; }

    std::array<std::array<bool, kRows>, kGaps> Ladder_vals{};
};

/// A ladder lottery that is drawn twice: first for the kind of prize, then for its size.
class LadderGame : public Minigame {
public:
    using Minigame::Minigame;

    void Draw() override;
    /// Empty: the amounts stand under the ladder once the kind is known.
    std::string RewardPreview() const override { return {}; }

private:
    static constexpr int kNone = -1;

    /// Sets up the first draw for no prize, and the second for the prize that the first has won.
    void StartLadderGame(LadderPrize prize);
    Routine ProgressLadder(int column);
    Routine MoveMarker(Vec2 to);
    void SettlePrize(int slot);
    /// Pays what stands at the slot that was reached.
    void SettleAmount(int Ladder_reward_val);
    bool Ladder_isProgress() const { return Ladder_select_index != kNone; }

    int GetLadderGameRewardRate(int slot) const;
    std::string GetLadderGameRewardName(int slot) const;

    void DrawRun();
    void DrawSlots() const;

    LadderRungs rungs_;
    /// Where the descent that is under way began.
    int Ladder_select_index = kNone;
    LadderPrize Ladder_product_index = LadderPrize::None;
    /// The marker's corner.
    float Ladder_now_center = 0;
    float Ladder_now_height = 0;
};
