/*
 * Prices a shop row from its level: growth is applied one step at a time, and for potions the pack
 * price is added up after the last step, so price must already be right when SetPrice10 runs.
 */
#include "economy/price_node.h"

#include <array>
#include <utility>

namespace {

constexpr float kPotionGrowth = 1.3f;
/// By level, from the first.
constexpr std::array<float, Price_Node::kMaxWandLevel> kWandFactors{1, 2, 5};

}  // namespace

Price_Node::Price_Node(std::string name, Money price, Money state, int level)
    : name(std::move(name)), price_root(price), price(price), level(level), state(state), level_root(level) {}

void Price_Node::SetPriceOnce(bool isMenu1) {
    price = isMenu1 ? price * kPotionGrowth : price + price;
}

void Price_Node::SetPriceByLevel(bool isMenu1) {
    const int steps = isMenu1 ? std::min(level, kLastGrowingPotionLevel) : level;
    for (int step = 0; step < steps; ++step) SetPriceOnce(isMenu1);
    if (isMenu1) SetPrice10();
}

void Price_Node::SetLevel(int new_level, bool isMenu1) {
    level = new_level;
    price = price_root;
    SetPriceByLevel(isMenu1);
}

void Price_Node::SetPrice10() {
    price_10 = price;
    Money next_price = price;
    // At level 65 the sum starts with the price of level 66, adds five grown prices for 66 to 70
    // reached, then the flat price four more times: ten prices in all.
    for (int reached = level + 1; reached < level + kPackSize && reached <= kMaxPotionLevel; ++reached) {
        if (reached <= kLastGrowingPotionLevel) next_price.MulMoney(kPotionGrowth);
        price_10.AddMoney(next_price);
    }
}

void Price_Node::SetZero() {
    level = level_root;
    price = price_root;
}

Money Price_Node::PerTouchAt(int wand_level) const {
    // A state of 7 gives 7 at levels 0 and 1, 14 at level 2 and 35 at level 3.
    return state * kWandFactors[std::clamp(wand_level, 1, kMaxWandLevel) - 1];
}
