#pragma once
// How much geometry a build is about to make, counted from the layout before any of it is
// made, and the budget that refuses designs no shed needs (and no frame could draw).
#include <cstddef>
#include <optional>
#include <string>

#include "engine/build_context.h"

namespace tindrel::engine {

// Some two hundred times the largest catalogue design; a build this size takes a fraction
// of a second and a few hundred megabytes from record to picture.
inline constexpr std::size_t kTriangleBudget = 1'000'000;
// What the buffers of one build may hold in all, whatever the estimate said.
inline constexpr std::size_t kMaxFloatsPerBuild = 2 * kTriangleBudget * 9;

struct ComplexityEstimate {
  std::size_t triangles = 0;  // an upper estimate
  std::string mainCause;      // what makes most of them, for the message
};

ComplexityEstimate estimateComplexity(const BuildContext& ctx);

// Why the design is refused, in one line, or nothing when it is within the budget.
std::optional<std::string> complexityRefusal(const BuildContext& ctx);
// The same for a record, for loaders that refuse a design before anything is built.
std::optional<std::string> complexityRefusal(const model::ShedConfig& record);

}  // namespace tindrel::engine
