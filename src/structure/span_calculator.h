#pragma once
// The span calculator: the allowable span of one rafter, ceiling joist, floor joist or header
// for a species, grade, size, spacing and loads, and the texts `tindrel span` prints.
#include <optional>
#include <string>

#include "model/record.h"
#include "structure/beam_spans.h"
#include "structure/member_design.h"

namespace tindrel::structure {

// Loads in psf of plan. `live` is the roof live load for rafters and headers and the
// occupancy (or attic) live load for joists. `groundSnow` applies to rafters and headers: it
// becomes the flat-roof snow load 0.7 Ce Ct Is pg, as the roof's slope is not given (Cs = 1,
// which it is for every roof up to 45° under the check's assumptions). For a header,
// `spacingInches` is the width of roof that bears on it.
struct SpanQuery {
  MemberKind member = MemberKind::rafter;
  Species species = Species::spf;
  Grade grade = Grade::no2;
  LumberSize size;
  double spacingInches = 16;
  double live = 20;
  double dead = 10;
  double groundSnow = 0;
  std::optional<double> deflectionLimit;  // the member kind's own limit when absent
};

struct SpanAnswer {
  double spanInches;  // infinite when nothing loads the member
  Check governs;
  SpanLimits limits;
  double deflectionLimit;
  double roofSnow;  // psf of plan
};

SpanAnswer allowableSpan(const SpanQuery& query);

// "Allowable span: 14'-4" (bending governs)", then what was assumed and each check's span.
std::string spanText(const SpanQuery& query, const SpanAnswer& answer);
// {"span_inches": n, "governs": s, "limits": {"bending", "shear", "deflection"},
//  "deflection_limit": n, "roof_snow_psf": n}; spans to the hundredth of an inch, null where
// nothing limits them.
model::Json spanJson(const SpanQuery& query, const SpanAnswer& answer);

// The option values as typed (`--member rafter` gives member "rafter"); absent when not given.
struct SpanOptions {
  std::optional<std::string> member, species, grade, size, spacing, live, dead, snow, deflection;
};

// The query, or one line saying which option is missing or wrong and what it accepts.
// --member, --size, --spacing and --live are needed; species, grade and dead load default to
// SPF, No. 2 and 10 psf as a design does.
struct SpanQueryRead {
  std::optional<SpanQuery> query;
  std::string error;
};
SpanQueryRead readSpanQuery(const SpanOptions& options);

}  // namespace tindrel::structure
