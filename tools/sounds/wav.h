#pragma once

#include <filesystem>

#include "track.h"

namespace sounds {

// Writes a mono 16-bit WAV file, creating its folder. Throws if that fails.
void WriteWav(const std::filesystem::path& path, const Samples& samples);

}  // namespace sounds
