// make_sounds FILE...
// Synthesises the sound that each file is named after: Sound/hit.wav gets "hit".
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "effects.h"
#include "music.h"
#include "wav.h"

namespace {

sounds::Samples Synthesise(std::string_view name) {
    // The music applies its own peak and comes back as finished samples, so it has no entry among
    // the effects.
    if (name == "music") return sounds::Music();
    const auto effects = sounds::Effects();
    const auto effect = std::ranges::find(effects, name, &sounds::Effect::name);
    if (effect == effects.end()) throw std::invalid_argument("there is no sound of that name");
    return effect->compose().Once(effect->peak);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: make_sounds FILE...\n");
        return EXIT_FAILURE;
    }
    // Starts at argv + 1 to leave out the program's name; each argument becomes a path.
    for (const std::filesystem::path path : std::span(argv + 1, argv + argc)) {
        try {
            // The sound is made before WriteWav is entered, so an unknown name writes nothing to
            // its path.
            sounds::WriteWav(path, Synthesise(path.stem().string()));
        } catch (const std::exception& error) {
            fmt::print(stderr, "make_sounds: {}: {}\n", path.string(), error.what());
            // The first failure ends the run, and files written before it stay in place.
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
