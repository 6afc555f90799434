// libFuzzer's way into the fuzz targets. See docs/testing.md.

#include <fmt/core.h>

#include "robustness/fuzz_targets.h"

namespace {

FuzzedGame* game = nullptr;

}  // namespace

/// libFuzzer leaves the options that begin with two dashes alone.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span<char*> arguments(*argv, *argc);
    for (const FuzzTarget& target : AllFuzzTargets()) {
        if (std::ranges::count(arguments, "--target=" + target.name) == 0) continue;
        game = new FuzzedGame(target);
        std::atexit([] { delete game; });
        return 0;
    }
    fmt::print(stderr, "Usage: fuzz --target=NAME [libFuzzer's options] [CORPUS...]\n");
    std::exit(2);
}

/// A PlayFailure ends the program, which libFuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    game->Feed(std::string(data, size));
    return 0;
}
