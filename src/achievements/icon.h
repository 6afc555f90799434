#pragma once

#include <cstddef>
#include <string_view>

#include "engine/picture.h"

/// The sheet of a tier, counted from 0, with the named overlay in its bottom right corner.
/// Entries that look alike share one picture, which is painted only when it is shown.
Picture AchievementIcon(std::size_t tier, std::string_view overlay_name);

/// Blends `overlay` into the bottom right corner of `sheet`. All four of its channels are weighted by its opacity.
Image ComposeIcon(Image sheet, const Image& overlay);
