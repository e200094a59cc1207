#pragma once
// The framing engine: one design record in, the complete framed building out.
//
// buildFraming is a pure function of the record. It reads nothing else, keeps nothing between
// calls but the room its triangles were written in (per thread, see build_framing.cpp), and
// never throws: every record, however odd, yields a result in bounded time, with every
// coordinate finite. A record that would make more geometry than the complexity budget
// allows is not built: the result is empty and `refusal` says what is too much. Lengths are feet; x
// runs east from the west wall's outer face, y north from the south wall's outer face, z up from
// the underside of the skids.
#include "engine/framing_result.h"
#include "model/record.h"

namespace tindrel::engine {

enum class BuildScope {
  everything,
  // The cut list, heights and selection geometry, laid out exactly as for a whole build,
  // with no triangle kept: what an estimate needs.
  cutList,
};

FramingResult buildFraming(const model::ShedConfig& record,
                           BuildScope scope = BuildScope::everything);

}  // namespace tindrel::engine
