/*
 * Times Money's arithmetic, comparison and text output at two sizes, and the loading of a save
 * with both shop tables at their top levels. The amount benchmarks pass their operation to
 * OnAmounts, which runs it inside Measured. LoadCompleteEconomy works on moneymanager's global
 * tables instead and leaves them changed.
 */
#include <benchmark/benchmark.h>

#include "economy/moneymanager.h"
#include "economy/price_tables.h"
#include "measured.h"

namespace {

/// Runs an operation on two amounts of the same size. It must cost the same at any size.
template <class Operation>
void OnAmounts(benchmark::State& state, Operation operation) {
    const auto length = static_cast<int>(state.range(0));
    // Both texts have 12 digits, so at length 12 they are the whole numbers. The left one is
    // larger, which keeps the difference positive: 738020413648 - 415926535897 = 322093877751.
    Money left("738020413648", length);
    Money right("415926535897", length);
    for ([[maybe_unused]] auto iteration : state) {
        // Marking the operands keeps the compiler from computing the result once and reusing it.
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(right);
        Measured([&] { benchmark::DoNotOptimize(operation(left, right)); });
    }
}

void SmallAndHuge(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("digits")->Arg(12)->Arg(76'000);
}

void MoneyAdd(benchmark::State& state) {
    OnAmounts(state, std::plus<>());
}
BENCHMARK(MoneyAdd)->Apply(SmallAndHuge);

void MoneySubtract(benchmark::State& state) {
    OnAmounts(state, std::minus<>());
}
BENCHMARK(MoneySubtract)->Apply(SmallAndHuge);

void MoneyCompare(benchmark::State& state) {
    OnAmounts(state, std::greater_equal<>());
}
BENCHMARK(MoneyCompare)->Apply(SmallAndHuge);

void MoneyMultiply(benchmark::State& state) {
    // Taking the amounts by value means that copying both is measured along with the
    // multiplication.
    OnAmounts(state, [](Money amount, Money) { return amount * 1.3f; });
}
BENCHMARK(MoneyMultiply)->Apply(SmallAndHuge);

void MoneyShortText(benchmark::State& state) {
    OnAmounts(state, [](Money amount, Money) { return amount.ToWon(); });
}
BENCHMARK(MoneyShortText)->Apply(SmallAndHuge);

void MoneyGroupedText(benchmark::State& state) {
    OnAmounts(state, [](Money amount, Money) { return amount.ToMoneyWon(); });
}
BENCHMARK(MoneyGroupedText)->Apply(SmallAndHuge);

/// The dearest load: both tables are read, and every row is priced through all its levels.
void LoadCompleteEconomy(benchmark::State& state) {
    const auto build_tables = [] {
        moneymanager::Menu1_Nodes = PotionTable();
        moneymanager::Menu2_Nodes = WandTable();
    };
    build_tables();
    for (Price_Node& potion : moneymanager::Menu1_Nodes) potion.level = Price_Node::kMaxPotionLevel;
    for (Price_Node& wand : moneymanager::Menu2_Nodes) wand.level = Price_Node::kMaxWandLevel;
    const std::string record = moneymanager::GetSaveData();

    for ([[maybe_unused]] auto iteration : state) {
        // Fresh tables keep a load from starting on rows that the previous one raised. Rebuilding
        // them is part of the time.
        build_tables();
        if (!moneymanager::LoadData(record)) state.SkipWithError("the record did not load");
    }
}
BENCHMARK(LoadCompleteEconomy)->Unit(benchmark::kMillisecond);

}  // namespace
