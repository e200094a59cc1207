// The structural check runs in every rebuild, beside the framing: its cost is what a slider
// step pays on top of the engine. The target is at most 50 µs on the largest design.
#include <benchmark/benchmark.h>

#include "bench_designs.h"
#include "structure/check_text.h"
#include "structure/structure_check.h"

namespace tindrel::bench {
namespace {

void checkDesign(benchmark::State& state, const model::ShedConfig& record) {
  std::size_t groups = 0;
  for (auto _ : state) {
    const structure::StructureCheck check = structure::checkStructure(record);
    benchmark::DoNotOptimize(check.members.data());
    groups = check.members.size();
  }
  state.counters["groups"] = static_cast<double>(groups);
}

// What the window shows after each rebuild: the check and its one-line summary.
void checkAndSummarize(benchmark::State& state, const model::ShedConfig& record) {
  for (auto _ : state) {
    const structure::StructureCheck check = structure::checkStructure(record);
    const std::string line = structure::summaryLine(check);
    benchmark::DoNotOptimize(line.data());
  }
}

void BM_StructureCheckDefaultDesign(benchmark::State& state) {
  checkDesign(state, model::DEFAULTS());
}

void BM_StructureCheckLargestDesign(benchmark::State& state) {
  checkDesign(state, largestDesign());
}

// Four roof planes and a tie on every frame.
void BM_StructureCheckLargestGambrelDesign(benchmark::State& state) {
  checkDesign(state, largestGambrelDesign());
}

void BM_StructureCheckAndSummaryLargestDesign(benchmark::State& state) {
  checkAndSummarize(state, largestDesign());
}

}  // namespace

BENCHMARK(BM_StructureCheckDefaultDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StructureCheckLargestDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StructureCheckLargestGambrelDesign)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StructureCheckAndSummaryLargestDesign)->Unit(benchmark::kMicrosecond);

}  // namespace tindrel::bench
