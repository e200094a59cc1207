// The bill of materials as a rebuild makes it: the takeoff with its cutting plans, then the
// bill and its table, from a member list already built. The runaway designs must stay within
// two seconds.
#include <benchmark/benchmark.h>

#include "bench_designs.h"
#include "engine/framing.h"
#include "materials/bill_of_materials.h"
#include "materials/bill_text.h"
#include "materials/takeoff.h"

namespace tindrel::bench {
namespace {

void billOf(benchmark::State& state, const model::ShedConfig& record) {
  const engine::FramingResult framing = engine::buildFraming(record);
  const materials::PriceList& prices = materials::defaultPriceList();
  double total = 0;
  for (auto _ : state) {
    const materials::Takeoff takeoff = materials::makeTakeoff(framing.memberList);
    const materials::BillOfMaterials bill = materials::makeBill(framing, record, takeoff, prices);
    const std::string table = materials::formatBillTable(bill);
    benchmark::DoNotOptimize(table.data());
    total = bill.total;
  }
  state.counters["total"] = total;
}

void registerAll() {
  benchmark::RegisterBenchmark("Bill/default", billOf, model::DEFAULTS())
      ->Unit(benchmark::kMillisecond);
  for (const auto& [name, record] : runawayDesigns()) {
    benchmark::RegisterBenchmark(("Bill/" + name).c_str(), billOf, record)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

const bool registered = (registerAll(), true);

}  // namespace
}  // namespace tindrel::bench
