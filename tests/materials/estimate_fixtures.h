#pragma once
// Shared inputs and read-backs for the estimate tests.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/framing_result.h"
#include "materials/materials_estimate.h"

namespace tindrel::materials {

// The cut list the engine produces for the default design: 3 skids, then 11 floor joists.
inline std::vector<engine::MemberEntry> defaultMembers() {
  std::vector<engine::MemberEntry> members(3, {"skid", "4x6", 15.875, 1});
  members.insert(members.end(), 11, {"floor_joist", "2x8", 9.625, 1});
  return members;
}

// One line as a reader of the estimate sees it; costs compare to the cent.
struct SeenLine {
  std::string name;
  long long count;
  double cost;

  bool operator==(const SeenLine& other) const {
    return name == other.name && count == other.count &&
           std::llround(cost * 100) == std::llround(other.cost * 100);
  }
  friend std::ostream& operator<<(std::ostream& out, const SeenLine& line) {
    return out << '{' << line.name << ", " << line.count << ", " << line.cost << '}';
  }
};

inline std::vector<SeenLine> linesOf(const LineMap<MaterialLine>& group) {
  std::vector<SeenLine> seen;
  for (const auto& [name, line] : group) seen.push_back({name, line.count, line.cost});
  return seen;
}

inline std::vector<std::string> namesOf(const LineMap<MaterialLine>& group) {
  std::vector<std::string> names;
  for (const auto& [name, line] : group) names.push_back(name);
  return names;
}

}  // namespace tindrel::materials
