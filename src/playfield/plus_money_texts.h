#pragma once

#include <array>
#include <string>

#include "engine/node.h"

/// The "+" texts that rise from a hit and fade. They are made once and used in a ring.
class PlusMoneyTexts {
public:
    /// Shows an amount above the character who stands at `position`.
    void Show(const std::string& amount, Vec2 position, bool large);

    void Update(float seconds);
    void Clear();

private:
    struct PlusMoneyTxt : Text {
        PlusMoneyTxt();

        /// How much higher than usual it starts, fades and ends.
        float lift = 0;
    };

    std::array<PlusMoneyTxt, 20> texts_;
    std::size_t plusmoney_index = 0;
};
