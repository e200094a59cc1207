// The lumber takeoff: grouping the member list, planning the cuts of every size and writing
// the table, from the member list a rebuild already made.
#include <benchmark/benchmark.h>

#include "bench_designs.h"
#include "engine/framing.h"
#include "materials/takeoff.h"
#include "materials/takeoff_text.h"

namespace tindrel::bench {
namespace {

void takeoffOf(benchmark::State& state, const model::ShedConfig& record) {
  const engine::FramingResult framing = engine::buildFraming(record);
  std::size_t boards = 0;
  bool budgetReached = false, fast = false;
  for (auto _ : state) {
    const materials::Takeoff takeoff = materials::makeTakeoff(framing.memberList);
    const std::string table = materials::formatTakeoffTable(takeoff);
    benchmark::DoNotOptimize(table.data());
    boards = 0;
    for (const auto& s : takeoff.sizes) boards += s.plan.boards.size();
    budgetReached = takeoff.budgetReached;
    fast = takeoff.fastMethod;
  }
  state.counters["pieces"] = static_cast<double>(framing.memberList.pieces.size());
  state.counters["boards"] = static_cast<double>(boards);
  state.counters["budget_reached"] = budgetReached ? 1 : 0;
  state.counters["fast_method"] = fast ? 1 : 0;
}

void registerAll() {
  benchmark::RegisterBenchmark("Takeoff/default", takeoffOf, model::DEFAULTS());
  for (const auto& t : model::TEMPLATES()) {
    benchmark::RegisterBenchmark(("Takeoff/" + std::string(t.id)).c_str(), takeoffOf,
                                 model::mergeConfig(t.values));
  }
  benchmark::RegisterBenchmark("Takeoff/largest", takeoffOf, largestDesign());
  for (const auto& [name, record] : runawayDesigns()) {
    benchmark::RegisterBenchmark(("Takeoff/" + name).c_str(), takeoffOf, record)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

const bool registered = (registerAll(), true);

}  // namespace
}  // namespace tindrel::bench
