#pragma once

#include <vector>

#include "economy/price_node.h"

// The shops' rows as a player first meets them. Potions and wands are read from assets/Tables.

std::vector<Price_Node> PotionTable();
/// The first wand is already owned.
std::vector<Price_Node> WandTable();
std::vector<Price_Node> GemItemTable();
