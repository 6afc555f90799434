// The longest things that happen within one frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "economy/moneymanager.h"
#include "late_game.h"
#include "mainscreen/potion_icons.h"
#include "playfield/builder.h"
#include "playfield/support_obj_manager.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"

namespace {

constexpr Money kPlenty{"1", 1'000'000};

/// Only once, because the first time is the dearest.
void Stall(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

/// The dearest save: none of the files is there yet.
void SaveAllManagers(benchmark::State& state) {
    LateGame game;
    game.Enter();
    for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder())) {
        if (file.is_regular_file()) Files::Remove(file.path());
    }
    for ([[maybe_unused]] auto iteration : state) GameManager::SaveAllData();
}
BENCHMARK(SaveAllManagers)->Apply(Stall);

/// All 999 levels of the last potion.
void BuyMax(benchmark::State& state) {
    constexpr int kRow = moneymanager::kPotionCount - 1;
    LateGame game;
    game.Enter();
    moneymanager::total_money = kPlenty;
    moneymanager::Menu1_Nodes[kRow].SetLevel(0, true);
    for ([[maybe_unused]] auto iteration : state) moneymanager::BuyMenu1Infinity(kRow);
}
BENCHMARK(BuyMax)->Apply(Stall);

/// The gem shop's 50 fingers, each of which saves.
void BuyAllFingers(benchmark::State& state) {
    constexpr int kFingerItem = 13;
    LateGame game;
    game.Enter();
    SupportObjManager::SetZero();
    for ([[maybe_unused]] auto iteration : state) moneymanager::BuyMenu3(kFingerItem);
}
BENCHMARK(BuyAllFingers)->Apply(Stall);

/// The last of the ten frames that building 1,000 levels takes: it buys as many as the others, and saves.
void BuildAllFrame(benchmark::State& state) {
    LateGame game;
    game.Enter();
    Builder::Instance->SetMenu(true);
    game.player.Wait(0.5);
    moneymanager::total_money = kPlenty;
    const int before = Builder::Floor;
    game.player.Press("가능한 만큼 증축");
    game.player.WaitUntil([&] { return Builder::Floor == before + 900; });
    for ([[maybe_unused]] auto iteration : state) game.player.Frame();
}
BENCHMARK(BuildAllFrame)->Apply(Stall);

/// The last potion is a badge on a tinted potion on two pairs of emblems. This reads, composes, uploads and draws it.
void ShowDeepestPotionIcon(benchmark::State& state) {
    // The screen is no wider than the icon, because a canvas, unlike the window, copies all of it out again.
    LateGame game(170);
    game.Enter();
    const Rect box = Rect::Around(kScreen.Centre(), {170, 170});
    Canvas canvas;
    canvas.Draw(Stage::Snapshot());
    for ([[maybe_unused]] auto iteration : state) {
        const Picture never_shown = PotionIcon(moneymanager::kPotionCount - 1);
        benchmark::DoNotOptimize(canvas.Draw({DrawItem(never_shown, box)}));
    }
}
BENCHMARK(ShowDeepestPotionIcon)->Apply(Stall);

/// From the saves on the disk to the first rasterised frame, with no picture or glyph in the caches.
void LoadGameScene(benchmark::State& state) {
    LateGame game;
    game.Enter();
    for ([[maybe_unused]] auto iteration : state) {
        Stage::LoadScene(kGameScene);
        game.player.Frame();
        game.player.Frame();
        benchmark::DoNotOptimize(CaptureScreen());
    }
}
BENCHMARK(LoadGameScene)->Apply(Stall);

}  // namespace
