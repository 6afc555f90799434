/*
 * Turns a character's purchases into a wand row and level, from which the next row to raise and
 * its price follow.
 */
#include "mainscreen/wand_progress.h"

#include "economy/moneymanager.h"
#include "playfield/charactercontrol.h"

namespace {

constexpr int kLevels = Price_Node::kMaxWandLevel;

}  // namespace

WandProgress WandProgress::OfCard(int card) {
    if (card == 0) {
        const int best = moneymanager::GetMaxItem2();
        return {best, moneymanager::Menu2_Nodes[best].level};
    }
    // Steps count single level purchases. With three levels per wand, 7 steps give row 2 at level
    // 2, and 0 steps give row 0 at level 1.
    const int steps = charactercontrol::GetSubRodLevel(card - 1);
    return {steps / kLevels, steps % kLevels + 1};
}

int WandProgress::NextRow() const {
    return std::min(level == kLevels ? row + 1 : row, moneymanager::kWandCount - 1);
}

int WandProgress::LevelOf(int wand_row) const {
    return wand_row < row ? kLevels : wand_row == row ? level : 0;
}

Money SubCharacterWandCost(int row, int level) {
    // The price doubles per level: one, two, then four times the root.
    const Money list_price = moneymanager::Menu2_Nodes[row].price_root * static_cast<float>(1 << level);
    return list_price * charactercontrol::GetSubBuyRodBonus();
}
