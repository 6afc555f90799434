#pragma once

#include <string>

#include "economy/money.h"

/// One row of a shop: a potion, a wand or a gem item. It knows how its price grows with its level.
struct Price_Node {
    static constexpr int kMaxPotionLevel = 999;
    /// A potion's price grows by 30 % a level up to here and is flat beyond.
    static constexpr int kLastGrowingPotionLevel = 70;
    /// The levels of a potion that are sold together.
    static constexpr int kPackSize = 10;
    static constexpr int kMaxWandLevel = 3;

    Price_Node(std::string name, Money price, Money state, int level = 0);

    // `isMenu1` picks the potions' rule (× 1.3); otherwise the wands' rule (× 2) holds.
    /// One step of growth.
    void SetPriceOnce(bool isMenu1);
    /// Grows the current price by all the steps of the level, so it is meant for a row at its root price.
    void SetPriceByLevel(bool isMenu1);
    /// Puts the row at `new_level`, priced from its root.
    void SetLevel(int new_level, bool isMenu1);
    void SetPrice10();
    /// Back to the root level and the root price; `price_10` stays.
    void SetZero();

    /// What a wand pays per touch at a level. One that is not yet bought shows its first level.
    Money PerTouchAt(int wand_level) const;

    std::string name;
    Money price_root;
    /// Potions only: the next ten levels together.
    Money price_10;
    /// The next level.
    Money price;
    int level;
    /// What a level is worth: money per second of a potion, base money per touch of a wand.
    Money state;
    int level_root;
};
