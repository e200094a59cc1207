// The estimate prices the cut list. Laying out the cut list alone, keeping no triangle, is
// what `tindrel estimate` does; the whole build is what it did before.
#include <benchmark/benchmark.h>

#include "bench_designs.h"
#include "engine/framing.h"
#include "materials/materials_estimate.h"

namespace tindrel::bench {
namespace {

void estimate(benchmark::State& state, engine::BuildScope scope) {
  const model::ShedConfig record = largestDesign();
  for (auto _ : state) {
    const engine::FramingResult framing = engine::buildFraming(record, scope);
    const materials::MaterialsEstimate priced =
        materials::calculateMaterials(framing.members, record);
    benchmark::DoNotOptimize(priced.totalCost);
  }
}

void BM_EstimateLargestFromWholeBuild(benchmark::State& state) {
  estimate(state, engine::BuildScope::everything);
}
void BM_EstimateLargestFromCutList(benchmark::State& state) {
  estimate(state, engine::BuildScope::cutList);
}

BENCHMARK(BM_EstimateLargestFromWholeBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EstimateLargestFromCutList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tindrel::bench
