#pragma once

#include "engine/node.h"

/// A gleam with sparkles that runs over one of the HUD's amounts when a prize has multiplied it.
class BonusFlash : public Node {
public:
    /// `amount` is where the amount stands on the screen.
    explicit BonusFlash(Rect amount);

    /// Plays the flash from its start.
    void RulletBonus();

protected:
    void Draw(DrawList& layer, const Placement& placement) const override;

private:
    Rect amount_;
    std::optional<double> began_;
};
