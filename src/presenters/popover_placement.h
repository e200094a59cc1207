#pragma once
// Where a popover opens next to the control that was clicked. Logical pixels, origin at the
// window's top-left corner.
#include <optional>

namespace tindrel::presenters {

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
};

struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

inline constexpr int kValuePopoverWidth = 260;
inline constexpr int kValuePopoverDefaultHeight = 120;  // until the popover knows its own
inline constexpr int kRefMenuDefaultWidth = 140;
inline constexpr int kWindowMargin = 8;

// The value popover's top-left: under the anchor, left edges aligned and kept 8 inside the
// window; above the anchor when it would end lower than 8 above the window's bottom (but never
// above 8 from the top). Centred in the window without an anchor.
ScreenPoint placeValuePopover(const std::optional<ScreenRect>& anchor, int windowWidth,
                              int windowHeight, int popoverHeight = kValuePopoverDefaultHeight,
                              int popoverWidth = kValuePopoverWidth);

// The reference menu's top-left: 4 under the anchor, its left edge the anchor's, kept 8 inside
// the window. Nothing without an anchor: the menu stays where the layout puts it.
std::optional<ScreenPoint> placeRefMenu(const std::optional<ScreenRect>& anchor, int windowWidth,
                                        int menuWidth = kRefMenuDefaultWidth);

}  // namespace tindrel::presenters
