#pragma once
// The framing result as one JSON object, for `tindrel framing`.
#include <iosfwd>

#include "engine/framing_result.h"

namespace tindrel::app {

// Map keys in part-name creation order; triangle values are the stored floats written in
// their shortest round-trip form.
void writeFramingJson(std::ostream& out, const engine::FramingResult& result);

}  // namespace tindrel::app
