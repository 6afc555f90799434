/*
 * Turns the command line into Player options, sets up a data folder and runs a script from a file
 * or standard input against the Player, with the results on standard output. Options and script
 * are checked before the data folder is chosen and saves are installed, so a mistake in them stops
 * the run early. The script's result becomes the exit status, and an exception that gets as far as
 * main becomes Unreadable.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/text.h"
#include "playtest/player.h"
#include "playtest/prepared_saves.h"
#include "playtest/script.h"

namespace {

constexpr std::string_view kHelp = R"(Plays Cloudwand from a script, without a display, on simulated time.

Usage: playtest [--data DIR] [--settings FILE] [--seed N] [--clock "2026-03-02 10:00:00"] [--size 640x1136]
                [--saves NAME] [SCRIPT]

Without --data it uses a fresh temporary folder, and without a script it reads standard input.
--saves starts from a prepared save, a folder of tests/saves such as mid, late or collector.
The commands are listed in docs/playtest.md.
)";

// Turns a missing value into an exception with the given complaint, so that option parsing reads
// as plain assignments.
template <class T>
T Require(std::optional<T> value, const std::string& complaint) {
    if (!value) throw std::runtime_error(complaint);
    return *value;
}

int ReadSide(std::string_view text) {
    // Text that is not a number becomes 0, which the range check refuses, so one message covers
    // both mistakes.
    const int side = ParseInteger(text).value_or(0);
    if (side < 16 || side > 8192) throw std::runtime_error("--size takes WIDTHxHEIGHT, each from 16 to 8192");
    return side;
}

Player::Options ReadOptions(const CommandLine& arguments) {
    // Setting the member in the initializer keeps its default, a Settings::Load() without a file,
    // from running as well.
    Player::Options options{.settings = Settings::Load(arguments.Option("--settings"))};
    if (const auto seed = arguments.Option("--seed")) {
        options.seed = Require(ParseInteger<std::uint64_t>(*seed), "--seed takes a whole number from 0 up");
    }
    if (const auto clock = arguments.Option("--clock")) {
        options.clock = Require(DateTime::Parse(*clock), "--clock takes \"YYYY-MM-DD HH:MM:SS\"");
    }
    if (const auto size = arguments.Option("--size")) {
        options.width = ReadSide(Before(*size, 'x'));
        options.height = ReadSide(After(*size, 'x').value_or(""));
    }
    return options;
}

ScriptResult Play(const CommandLine& arguments) {
    Player::Options options = ReadOptions(arguments);
    std::ifstream file;
    if (!arguments.Operands().empty()) {
        file.open(arguments.Operands().front());
        file.peek();  // A folder opens, but can't be read.
        if (file.fail()) throw std::runtime_error("can't read " + arguments.Operands().front());
    }

    // Declared before the player and so destroyed after it: the temporary folder outlasts the game
    // that uses it. It stays empty when --data is given.
    std::optional<TemporaryFolder> scratch;
    const auto data_folder = arguments.Option("--data");
    options.data_folder = data_folder ? *data_folder : scratch.emplace().Path();
    // Has to come before the Player, whose constructor starts the game on this folder.
    if (const auto saves = arguments.Option("--saves")) InstallSaves(*saves, options);
    Player player(options);
    return RunScript(player, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // As in the game: a file-size limit fails the write.
    try {
        const CommandLine arguments(argc, argv, {"--data", "--settings", "--seed", "--clock", "--size", "--saves"}, 1);
        if (!arguments.WantsHelp()) return static_cast<int>(Play(arguments));
        std::cout << kHelp;
        return 0;
    } catch (const std::exception& problem) {
        std::cerr << "playtest: " << problem.what() << '\n';
        return static_cast<int>(ScriptResult::Unreadable);
    }
}
