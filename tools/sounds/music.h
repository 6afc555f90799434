#pragma once

#include "track.h"

namespace sounds {

// The background tune: a slow waltz in C major, made to be looped.
Samples Music();

}  // namespace sounds
