#pragma once
// A map from item name to estimate line that keeps lines in the order they were first created,
// which is the order the estimate lists them in.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tindrel::materials {

template <typename Line>
class LineMap {
 public:
  using Entry = std::pair<std::string, Line>;

  // The line named `name`, appended empty the first time the name is seen.
  Line& lineFor(std::string_view name) {
    // Indexed so that thousands of distinct window sizes do not make this quadratic.
    const auto it = index_.find(name);
    if (it != index_.end()) return entries_[it->second].second;
    index_.emplace(std::string(name), entries_.size());
    entries_.emplace_back(std::string(name), Line{});
    return entries_.back().second;
  }

  const Line* find(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool contains(std::string_view name) const { return find(name) != nullptr; }

  // Visits every line in order for an update in place; the names stay fixed.
  template <typename Visit>
  void updateEach(Visit&& visit) {
    for (auto& [name, line] : entries_) visit(std::as_const(name), line);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace tindrel::materials
