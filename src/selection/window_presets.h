#pragma once
// The standard window sizes offered as chips, in the order they are shown.
#include <array>
#include <string_view>

namespace tindrel::selection {

struct WindowPreset {
  double width;           // inches
  double height;          // inches
  std::string_view type;  // "Double Hung", "Fixed" or "Fixed Square"
  bool operable;
  int gridCols;
  int gridRows;
};

inline constexpr std::array<WindowPreset, 9> WINDOW_PRESETS = {{
    {12, 18, "Double Hung", true, 1, 1},
    {14, 21, "Double Hung", true, 1, 1},
    {18, 23, "Double Hung", true, 1, 1},
    {18, 27, "Double Hung", true, 1, 1},
    {24, 36, "Double Hung", true, 1, 1},
    {23, 10, "Fixed", false, 1, 1},
    {29, 10, "Fixed", false, 1, 1},
    {35, 10, "Fixed", false, 1, 1},
    {12, 12, "Fixed Square", false, 1, 1},
}};

// Sizes are matched by width and height alone, whatever the window's type.
inline const WindowPreset* findWindowPreset(double width, double height) {
  for (const WindowPreset& preset : WINDOW_PRESETS) {
    if (preset.width == width && preset.height == height) return &preset;
  }
  return nullptr;
}

}  // namespace tindrel::selection
