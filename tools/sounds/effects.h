#pragma once

#include <span>
#include <string_view>

#include "track.h"

namespace sounds {

// A sound that plays once. The peaks set the effects' loudness against each other and the
// music, so the game plays every file at the same volume.
struct Effect {
    std::string_view name;
    Track (*compose)();
    float peak;
};

std::span<const Effect> Effects();

}  // namespace sounds
