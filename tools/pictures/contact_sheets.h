#pragma once

#include <span>

#include "picture.h"

namespace pictures {

// Lays out the PNGs in `rendered` on one labelled sheet per folder, replaces the sheets in `output` with them, and
// returns how many there are. Pictures appear at the size at which the game shows them.
size_t RenderContactSheets(std::span<const Picture> pictures, const fs::path& rendered, const fs::path& output);

}  // namespace pictures
