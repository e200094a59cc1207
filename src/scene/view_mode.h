#pragma once
// The two views of the shed: the finished building, or its bare framing.
#include <string_view>

namespace tindrel::scene {

enum class ViewMode { envelope, framing };

// "framing" is the framing view; every other name reads as the envelope view.
constexpr ViewMode viewModeNamed(std::string_view name) {
  return name == "framing" ? ViewMode::framing : ViewMode::envelope;
}

constexpr std::string_view viewModeName(ViewMode mode) {
  return mode == ViewMode::framing ? "framing" : "envelope";
}

}  // namespace tindrel::scene
