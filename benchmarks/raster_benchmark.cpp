// What rasterising a frame in software costs at 1080 × 1920, in units of one screen of pixels blended onto another.
// An iteration is one frame, drawn into a canvas that keeps its pictures from frame to frame as a window does. The
// cost is the processor time of every thread of the process, as the renderer draws a frame on two at once; the wall
// time is reported beside it.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

#include "engine/blend.h"

#include "engine/canvas.h"
#include "engine/screen_rate.h"
#include "late_game.h"
#include "mainscreen/ingame_ui.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The processor time that all threads of the process have taken.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The best of many blends of a whole screen of half-transparent pixels onto an opaque one, unscaled.
double BlendedScreenMs() {
    SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* over = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(under, nullptr, SDL_MapRGBA(under->format, 40, 120, 200, 255));
    SDL_FillRect(over, nullptr, SDL_MapRGBA(over->format, 250, 200, 40, 128));
    SDL_SetSurfaceBlendMode(over, SDL_BLENDMODE_BLEND);
    double best = 1e9;
    for (int run = 0; run < 100; ++run) {
        const auto start = std::chrono::steady_clock::now();
        SDL_BlitSurface(over, nullptr, under, nullptr);
        best = std::min(best, Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    SDL_FreeSurface(over);
    SDL_FreeSurface(under);
    return best;
}

/// The benchmark's argument `plain` is 1 to draw every item in full, as the comparison. The frames of the first half
/// second are drawn but not counted: what a scene shows is decoded when it is first shown, and in its first frames a
/// scene shows more, as a fever comes in over a quarter of a second and characters change their pictures as they move.
void MeasureRasterising(benchmark::State& state, Player& player) {
    const auto showing_frames = std::lround(0.5 / Player::kFrameSeconds);
    Canvas canvas(state.range(0) == 1);
    // The machine may be busier at one time than another, so the blends are timed before and after the frames.
    const double screen_ms_before = BlendedScreenMs();
    canvas.Paint(Stage::Snapshot());
    for (long frame = 1; frame < showing_frames; ++frame) {
        player.Frame();
        canvas.Paint(Stage::Snapshot());
    }
    double total_ms = 0, processor_ms = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.Frame();
        const DrawList list = Stage::Snapshot();
        const auto start = std::chrono::steady_clock::now();
        const double processor_start = ProcessorMs();
        canvas.Paint(list);
        processor_ms += ProcessorMs() - processor_start;
        total_ms += Milliseconds(std::chrono::steady_clock::now() - start).count();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = total_ms / frames;
    state.counters["processor_ms"] = processor_ms / frames;
    const double screen_ms = std::min(screen_ms_before, BlendedScreenMs());
    state.counters["screen_ms"] = screen_ms;
    state.counters["screens"] = processor_ms / frames / screen_ms;
    state.counters["wall_screens"] = total_ms / frames / screen_ms;
    state.counters["copies_mb"] = static_cast<double>(canvas.CopiesHeld()) / (1 << 20);
}

void Rasterised(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("plain")->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);
}

void EnterField(LateGame& game) {
    game.Enter();
    game.player.Wait(2);
    game.Dismiss();
}

void RasterQuietField(benchmark::State& state) {
    LateGame game(kWidth, kHeight);
    EnterField(game);
    game.player.Wait(18);
    MeasureRasterising(state, game.player);
}
BENCHMARK(RasterQuietField)->Apply(Rasterised);

void RasterHeldFinger(benchmark::State& state) {
    LateGame game(kWidth, kHeight);
    EnterField(game);
    ingameUI::Instance->fevergauge = 0;
    game.player.Down(0, kScreen.Centre());
    game.player.Wait(3);
    MeasureRasterising(state, game.player);
}
BENCHMARK(RasterHeldFinger)->Apply(Rasterised);

void RasterFever(benchmark::State& state) {
    LateGame game(kWidth, kHeight);
    EnterField(game);
    game.FillTheAir();
    game.StartFever();
    MeasureRasterising(state, game.player);
}
BENCHMARK(RasterFever)->Apply(Rasterised);

void RasterPotionShop(benchmark::State& state) {
    LateGame game(kWidth, kHeight);
    EnterField(game);
    game.player.Press("마법약");
    game.player.Wait(1);
    MeasureRasterising(state, game.player);
}
BENCHMARK(RasterPotionShop)->Apply(Rasterised);

/// A picture much like the fever's rays turned onto the whole screen: sixteen rays and a glow that fade outwards, clear
/// between the rays and in the corners. The counter is the cost of a pixel of the screen.
void TurnLargePicture(benchmark::State& state) {
    constexpr int kSide = 1600;
    const SdlSurface source(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    const SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double dx = x + 0.5 - kSide / 2.0, dy = y + 0.5 - kSide / 2.0;
            const double out = std::hypot(dx, dy) / (kSide / 2.0);
            const bool on_ray = std::fmod(std::atan2(dy, dx) + std::numbers::pi, std::numbers::pi / 8) < 0.2;
            const double ray = on_ray ? 0.95 * std::max(0.0, 1 - out) : 0, glow = 0.7 * std::max(0.0, 1 - out / 0.68);
            const auto opacity = static_cast<Uint8>(std::lround(255 * std::max(ray, glow)));
            static_cast<Uint32*>(source->pixels)[y * kSide + x] = SDL_MapRGBA(source->format, 255, 233, 138, opacity);
        }
    }
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 40, 120, 200, 255));
    const SDL_Rect from{0, 0, kSide, kSide}, to{(kWidth - kSide) / 2, (kHeight - kSide) / 2, kSide, kSide};
    const SDL_Rect clip{0, 0, kWidth, kHeight};
    double degrees = 0;
    for ([[maybe_unused]] auto iteration : state) {
        degrees += 7.3;
        // As the renderer turns a picture with no opaque part.
        BlendTurned(*source, from, to, degrees, SDL_FLIP_NONE, *target, clip, {255, 255, 255, 255}, nullptr, nullptr,
                    false);
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWidth * kHeight,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TurnLargePicture)->Unit(benchmark::kMillisecond);

/// A picture of a falling banknote's size, turned as one is, at a new place and a new angle each time: an opaque note
/// with a clear border, as 50 by 30 of 56 by 56 is, shown 95 pixels wide. The time is that of one.
void TurnSmallPicture(benchmark::State& state) {
    constexpr int kSide = 95, kInkWidth = 85, kInkHeight = 51;
    const SdlSurface source(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    const SdlSurface target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(source.get(), nullptr, 0);
    const SDL_Rect ink{(kSide - kInkWidth) / 2, (kSide - kInkHeight) / 2, kInkWidth, kInkHeight};
    SDL_FillRect(source.get(), &ink, SDL_MapRGBA(source->format, 120, 200, 90, 255));
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 40, 120, 200, 255));
    const SDL_Rect from{0, 0, kSide, kSide}, clip{0, 0, kWidth, kHeight};
    int turn = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++turn;
        const SDL_Rect to{(turn * 131) % (kWidth - 2 * kSide) + kSide / 2,
                          (turn * 197) % (kHeight - 2 * kSide) + kSide / 2, kSide, kSide};
        BlendTurned(*source, from, to, std::fmod(turn * 7.3, 60.0) - 30, SDL_FLIP_NONE, *target, clip,
                    {255, 255, 255, 255}, &ink);
    }
}
BENCHMARK(TurnSmallPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
