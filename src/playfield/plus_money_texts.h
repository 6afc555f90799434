#pragma once

#include <array>
#include <string>

#include "engine/node.h"

/// The "+" texts that rise from a hit and fade. They are made once and used in a ring.
class PlusMoneyTexts {
public:
    /// Shows an amount over the main character, who stands at `position`, or at the little cloud which is there.
    void Show(const std::string& amount, Vec2 position, bool main_character, bool large);

    void Update(float seconds);
    void Clear();

private:
    struct PlusMoneyTxt : Text {
        PlusMoneyTxt();

        float start_y = 0;
    };

    std::array<PlusMoneyTxt, 20> texts_;
    std::size_t plusmoney_index = 0;
};
