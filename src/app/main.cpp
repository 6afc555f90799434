/*
 * Starts the program: it reads the command line, then prints the help or plays until the window's
 * loop returns. `Play` first takes what can fail, the settings, the window and the lock on the
 * data folder, and builds the Game last. A std::exception from any of these steps ends up in
 * `main`, which prints its text to stderr and returns a failure code.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/window.h"

namespace {

constexpr std::string_view kHelp = R"(Cloudwand (구름 마법봉): poke the cloud, and money falls.

Usage: cloudwand [--data DIR] [--settings FILE]

  --data DIR       where the saves are kept (default: $XDG_DATA_HOME/cloudwand or ~/.local/share/cloudwand)
  --settings FILE  a JSON file that is laid over the default settings
  --help           this text

The left mouse button is a finger, a right click pins a second finger, and Esc is Back.
)";

// A relative XDG_DATA_HOME is ignored, as the XDG rules demand: `/srv/data` gives
// `/srv/data/cloudwand`, but `data` falls through to HOME.
std::string DefaultDataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && *data_home == '/') return std::string(data_home) + "/cloudwand";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set, so name a data folder with --data");
    return std::string(home) + "/.local/share/cloudwand";
}

void Play(const CommandLine& arguments) {
    // All that can refuse to start comes before all that writes.
    const Settings settings = Settings::Load(arguments.Option("--settings"));
    Window window("구름 마법봉", "Icon/window");
    const auto data_folder = arguments.Option("--data");
    // The default is worked out only without `--data`, so a missing HOME doesn't matter when a
    // folder is named. The lock is held until `Play` ends.
    const DataFolderLock lock(data_folder ? *data_folder : DefaultDataFolder());

    const auto audio = AudioOutput::OpenDevice();
    Audio::SetOutput(audio.get());
    Random::Seed(std::random_device()());

    // Made last and therefore destroyed first, while the window, the lock and the audio output
    // still exist.
    Game game(settings, window);
    window.Run(game.stage, audio.get());
}

}  // namespace

int main(int argc, char** argv) {
    // A closed log pipe or a file-size limit must fail the one write, not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The 0 admits no operands, so `cloudwand saves` is refused.
        const CommandLine arguments(argc, argv, {"--data", "--settings"}, 0);
        if (arguments.WantsHelp()) {
            fmt::print("{}", kHelp);
        } else {
            Play(arguments);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "cloudwand: {}\n", problem.what());
        return EXIT_FAILURE;
    }
}
