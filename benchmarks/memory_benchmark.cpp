// Peak memory, with rasterising at 1080 × 1920. The peak is the process's, so run each of these by itself.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "late_game.h"
#include "mainscreen/ingame_ui.h"
#include "playtest/script.h"
#include "shell/play_info_manager.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

/// A script's output is flushed after each command, and this then rasterises the screen.
class Onlooker : public std::stringbuf {
public:
    explicit Onlooker(Player& player) : player_(player) {}

private:
    int sync() override {
        player_.Look();
        return 0;
    }

    Player& player_;
};

void TourOfEveryScreen(benchmark::State& state) {
    LateGame game(1080, 1920);
    for ([[maybe_unused]] auto iteration : state) {
        std::ifstream script(CLOUDWAND_TOUR);
        Onlooker onlooker(game.player);
        std::ostream output(&onlooker);
        if (!script || RunScript(game.player, script, output) != ScriptResult::Passed) {
            state.SkipWithError("the tour failed");
        }
    }
    state.counters["peak_mb"] = PeakMegabytes();
}
BENCHMARK(TourOfEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// Six taps a second, through every fever, and a look at the screen once a minute.
void TapForAnHour(LateGame& game) {
    for (int second = 0; second < 3600; ++second) {
        for (int tap = 0; tap < 6; ++tap) {
            game.player.Tap(kScreen.Centre());
            game.player.Wait(8 * Player::kFrameSeconds);
        }
        if (ingameUI::Instance->isOnMenu()) game.Dismiss();
        if (second % 60 == 0) game.player.Look();
    }
}

void EightHoursOfTapping(benchmark::State& state) {
    LateGame game(1080, 1920);
    game.Enter();
    const int fevers_before = PlayInfoManager::FeverCount;
    TapForAnHour(game);
    state.counters["first_hour_mb"] = PeakMegabytes();
    for ([[maybe_unused]] auto iteration : state) TapForAnHour(game);
    state.counters["last_hour_mb"] = PeakMegabytes();
    state.counters["fevers"] = PlayInfoManager::FeverCount - fevers_before;
}
BENCHMARK(EightHoursOfTapping)->Iterations(7)->Unit(benchmark::kSecond);

}  // namespace
