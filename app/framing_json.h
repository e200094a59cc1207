#pragma once
// The framing result as one JSON object, for `tindrel framing`.
#include <iosfwd>

#include "engine/framing_result.h"

namespace tindrel::app {

// Map keys in part-name creation order; triangle values are the stored floats written in
// their shortest round-trip form. `withRoofProfile` adds, after zRidge, the knees' height
// "zKnee" and "roofProfile": {"outline": [{"x", "z"}, …], "rafterTop": […]}, for roofs whose
// outline the three heights do not describe.
void writeFramingJson(std::ostream& out, const engine::FramingResult& result,
                      bool withRoofProfile = false);

}  // namespace tindrel::app
