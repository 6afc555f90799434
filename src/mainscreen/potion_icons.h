#pragma once

#include "engine/picture.h"

/// The icon of a potion row, 0 or more. The first 55 are drawn by hand and every later one is put together from
/// them. That happens only when a renderer asks for its pixels, so holding all the icons costs next to no memory.
Picture PotionIcon(int row);
