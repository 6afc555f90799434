#include <benchmark/benchmark.h>

#include "engine/text_layout.h"

namespace {

/// Every text on the screen is laid out anew for each rendered frame.
void LayOutPopupText(benchmark::State& state) {
    const TextStyle style{.size = 22, .align = kCentre};
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(
            LayOutText("로그아웃하기전에 서버에 데이터를 저장합니다.\n저장에 성공하면 자동으로 로그아웃됩니다.", style,
                       {0, 0, 420, 270}));
    }
}
BENCHMARK(LayOutPopupText);

}  // namespace
