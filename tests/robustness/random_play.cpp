// The program that lets the random player loose. See docs/testing.md.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <filesystem>

#include "app/command_line.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text.h"
#include "playtest/prepared_saves.h"
#include "robustness/inspection.h"
#include "robustness/random_player.h"
#include "shell/scene_names.h"

namespace {

constexpr std::string_view kHelp = R"(Plays Cloudwand at random, and fails at a fault, a dead end or a damaged save.

Usage: random_play [--saves new|mid|late] [--seed N] [--inputs N]
)";

// Splits a long play into several runs of the app: 40,000 inputs take at least three, of 15,000,
// 15,000 and 10,000. A run that quits early leaves its rest to the next.
constexpr std::uint64_t kMostInputsPerRun = 15'000;
constexpr std::uint64_t kInputsBetweenReturns = 1000;
constexpr std::size_t kLogLinesShown = 20;

/// What the runs of the app hand on. Each is a process of its own, since the managers' state is process-wide.
struct Progress {
    std::uint64_t inputs = 0;
    std::uint64_t frames = 0;
    std::uint64_t returns = 0;
    DateTime clock;
    /// How often each of the Places was entered.
    std::array<std::uint64_t, 100> visits{};
};

// A forked process keeps sharing this memory, so the parent can read what a run has written. It
// must therefore be mapped before the first fork, and Progress may hold only plain members: the
// heap memory of a string or vector would stay behind in the child. Each call maps a new block.
Progress& SharedProgress() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return *new (memory) Progress;
}

void ExpectNoDamagedFile(const std::string& data_folder) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(data_folder)) {
        // The ending marks a file that could not be read. The stem drops only that ending, so
        // "a.dat.damaged" is reported as "a.dat".
        if (file.path().extension() == ".damaged")
            throw PlayFailure("the game can't read its own " + file.path().stem().string());
    }
}

void Play(Player& player, std::uint64_t seed, std::uint64_t inputs, Progress& progress) {
    RandomPlayer random(player, seed);
    // All false at first, so a place the run starts in counts as entered at the first input.
    std::vector<bool> was_here(Places().size());
    random.after_input = [&] {
        ++progress.inputs;
        ExpectNormalAmounts();
        for (std::size_t place = 0; place < was_here.size(); ++place) {
            // The scene is checked first, because the predicates may only be called in the game
            // scene.
            const bool is_here = Stage::SceneName() == kGameScene && Places()[place].is_here();
            // Counts entries and not time: fifty inputs in the bank add 1, and leaving and coming
            // back adds another. The list has 41 places besides the minigames, and at() throws if
            // it ever outgrows the 100 counters.
            if (is_here && !was_here[place]) ++progress.visits.at(place);
            was_here[place] = is_here;
        }
    };

    while (random.Inputs() < inputs && !player.HasQuit()) {
        // Counted from where the last return ended, as returning takes inputs too. The last
        // stretch is cut short at the limit.
        const std::uint64_t next_return = std::min(random.Inputs() + kInputsBetweenReturns, inputs);
        while (random.Inputs() < next_return && !player.HasQuit()) random.Act();
        // After a quit this comes back at once, and the checks below still run on what the app has
        // left.
        random.ReturnToPlayField();
        Player::ExpectNoFaults();
        ExpectNoDamagedFile(Files::DataFolder());
        ++progress.returns;
    }
    // Reached only by a run without a failure. The clock is handed on so that the next run starts
    // at the time this one ended, jumps included.
    progress.frames += Time::Frame();
    progress.clock = Clock::Now();
}

/// From the first logo until the player quits the app or it is killed.
bool RunApp(const Player::Options& options, std::uint64_t inputs, Progress& progress) {
    // Declared before the player, so that it still exists while the player shuts down.
    std::deque<std::string> log;
    Log::Redirect([&](std::string_view line) {
        log.emplace_back(line.substr(0, 200));
        if (log.size() > kLogLinesShown) log.pop_front();
    });
    Player player(options);
    try {
        Play(player, options.seed, inputs, progress);
        // Even seeds quit properly and odd ones just stop, so the next run finds saves left in
        // either way.
        if (options.seed % 2 == 0) player.Quit();
        return true;
    } catch (const PlayFailure& failure) {
        fmt::print("fail: {}, at input {} and {}\nThe end of the log:\n", failure.what(), progress.inputs,
                   Clock::Now().ToString());
        for (const std::string& line : log) fmt::print("{}\n", line);
        fmt::print("The screen:\n{}", Describe(player.Texts()));
        return false;
    }
}

std::uint64_t Number(const CommandLine& arguments, const std::string& option, const char* otherwise) {
    const auto number = ParseInteger<std::uint64_t>(arguments.Option(option).value_or(otherwise));
    if (!number) throw std::runtime_error(option + " takes a whole number from 0 up");
    return *number;
}

void Report(const Progress& progress, int runs) {
    fmt::print("{} inputs, {} frames, {} runs of the app, {} returns to the play field\n", progress.inputs,
               progress.frames, runs, progress.returns);
    for (std::size_t place = 0; place < Places().size(); ++place) {
        fmt::print("{:8}  {}\n", progress.visits.at(place), Places()[place].name);
    }
}

bool PlayRuns(const CommandLine& arguments) {
    constexpr int kVipLevels[] = {3, 0, 9};
    const std::uint64_t inputs = Number(arguments, "--inputs", "10000");
    // One seed yields the seeds of all the runs, so the same options repeat the whole series.
    std::mt19937_64 seeds(Number(arguments, "--seed", "1"));

    const TemporaryFolder data_folder;
    Player::Options options{.data_folder = data_folder.Path()};
    if (const auto saves = arguments.Option("--saves"); saves && saves != "new") InstallSaves(*saves, options);
    Progress& progress = SharedProgress();
    progress.clock = options.clock;

    int runs = 0;
    for (; progress.inputs < inputs; ++runs) {
        options.seed = seeds();
        options.clock = progress.clock;
        // Goes round with the runs: 3, 0, 9, then 3 again.
        options.settings.game_server.local_vip_level = kVipLevels[runs % std::size(kVipLevels)];
        // The parent does not start the game itself, so each child begins with fresh managers.
        // Only the data folder and Progress carry over.
        const pid_t app = fork();
        // It leaves by exit, which lets the sanitizer look for leaks and leaves the data folder alone.
        if (app == 0)
            std::exit(RunApp(options, std::min(inputs - progress.inputs, kMostInputsPerRun), progress) ? 0 : 1);
        int status = -1;
        waitpid(app, &status, 0);
        // The raw status is nonzero for a failing exit code and also for a death by signal, so a
        // crash counts as a failure. It stays -1 if the wait itself fails.
        if (status != 0) {
            fmt::print("run {} of the app failed after {} inputs in all\n", runs + 1, progress.inputs);
            return false;
        }
    }
    Report(progress, runs);
    return true;
}

}  // namespace

// Exits with 0 after a good play or the help, 1 when a run has failed, and 2 for a bad argument or
// another exception.
int main(int argc, char** argv) {
    try {
        const CommandLine arguments(argc, argv, {"--saves", "--seed", "--inputs"}, 0);
        if (!arguments.WantsHelp()) return PlayRuns(arguments) ? 0 : 1;
        fmt::print("{}", kHelp);
        return 0;
    } catch (const std::exception& problem) {
        fmt::print(stderr, "random_play: {}\n", problem.what());
        return 2;
    }
}
