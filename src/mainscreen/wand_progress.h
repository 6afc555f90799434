#pragma once

#include "economy/money.h"

/// How far one character has come through the wands: all rows before `row` are complete.
struct WandProgress {
    /// Card 0 is the main character; any other must be owned.
    static WandProgress OfCard(int card);

    /// The row that the next purchase raises, or the last one when all are complete.
    int NextRow() const;

    /// 0 to 3.
    int LevelOf(int wand_row) const;

    /// The wand in the character's hand, and its level.
    int row = 0;
    int level = 0;
};

/// What a sub-character pays to raise a wand from `level`, with the discount.
Money SubCharacterWandCost(int row, int level);
