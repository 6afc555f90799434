// What a frame costs: all that the window does but rasterising. An iteration is one frame.

#include <benchmark/benchmark.h>

#include "economy/moneymanager.h"
#include "late_game.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "measured.h"
#include "playfield/fever_timing.h"

namespace {

constexpr int kFramesPerSecond = 60;

void MeasureFrames(benchmark::State& state, Player& player) {
    for ([[maybe_unused]] auto iteration : state) {
        Measured([&] {
            player.Frame();
            benchmark::DoNotOptimize(Stage::Snapshot());
        });
    }
    state.counters["banknotes"] = static_cast<double>(std::ranges::count_if(
        Stage::Snapshot(), [](const DrawItem& item) { return item.picture.Path().starts_with("Field/Money/"); }));
}

/// The late game's field, with all ten characters and 50 fingers, at the benchmark's number of digits.
void EnterField(LateGame& game, const benchmark::State& state) {
    game.Enter();
    LateGame::SetDigits(static_cast<int>(state.range(0)));
    game.player.Wait(2);
    game.Dismiss();
}

void SmallAndHuge(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("digits")->Arg(12)->Arg(76'000)->Unit(benchmark::kMicrosecond);
}

/// Nobody touches the screen, and the income's banknotes lie as thick as they get.
void QuietFrame(benchmark::State& state) {
    LateGame game;
    EnterField(game, state);
    game.player.Wait(18);
    MeasureFrames(state, game.player);
}
BENCHMARK(QuietFrame)->Apply(SmallAndHuge)->Iterations(3 * kFramesPerSecond);

/// A held finger keeps all ten characters swinging.
void TappingFrame(benchmark::State& state) {
    LateGame game;
    EnterField(game, state);
    ingameUI::Instance->fevergauge = 0;
    game.FillTheAir();
    game.player.Down(0, kScreen.Centre());
    MeasureFrames(state, game.player);
}
BENCHMARK(TappingFrame)->Apply(SmallAndHuge)->Iterations(3 * kFramesPerSecond);

void FeverFrame(benchmark::State& state) {
    LateGame game;
    EnterField(game, state);
    game.FillTheAir();
    game.StartFever();
    MeasureFrames(state, game.player);
}
BENCHMARK(FeverFrame)->Apply(SmallAndHuge)->Iterations(static_cast<int>(kFeverSeconds* kFramesPerSecond));

/// A shop that is open at the benchmark's row. Every row is for sale, so that all have their buttons, and there is
/// no income, so that few banknotes fall behind the page.
void ShopFrame(benchmark::State& state, ingameUI::MenuState shop, ScrollList ingameUI::*list) {
    LateGame game;
    game.Enter();
    moneymanager::SetZero();
    moneymanager::PassTutorial = true;
    ingameUI& ui = *ingameUI::Instance;
    ui.mState = shop;
    ui.Menu2_Char_Index = 0;
    (ui.*list).JumpTo(-kShopRowHeight * static_cast<float>(state.range(0)));
    game.player.Wait(0.1);
    MeasureFrames(state, game.player);
}

void PotionShopFrame(benchmark::State& state) {
    ShopFrame(state, ingameUI::MenuState::Menu1, &ingameUI::menu1);
}
BENCHMARK(PotionShopFrame)->ArgName("row")->Arg(0)->Arg(moneymanager::kPotionCount - 3)->Iterations(kFramesPerSecond);

void WandShopFrame(benchmark::State& state) {
    ShopFrame(state, ingameUI::MenuState::Menu2, &ingameUI::menu2);
}
BENCHMARK(WandShopFrame)->ArgName("row")->Arg(0)->Arg(moneymanager::kWandCount - 3)->Iterations(kFramesPerSecond);

}  // namespace
