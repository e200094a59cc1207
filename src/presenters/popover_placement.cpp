#include "presenters/popover_placement.h"

#include <algorithm>

namespace tindrel::presenters {

ScreenPoint placeValuePopover(const std::optional<ScreenRect>& anchor, int windowWidth,
                              int windowHeight, int popoverHeight, int popoverWidth) {
  if (!anchor) return {(windowWidth - popoverWidth) / 2, (windowHeight - popoverHeight) / 2};
  constexpr int kGap = 6;
  int left = anchor->left;
  if (left + popoverWidth > windowWidth - kWindowMargin) {
    left = windowWidth - popoverWidth - kWindowMargin;
  }
  left = std::max(left, kWindowMargin);
  int top = anchor->bottom() + kGap;
  if (top + popoverHeight > windowHeight - kWindowMargin) {
    top = std::max(anchor->top - kGap - popoverHeight, kWindowMargin);
  }
  return {left, top};
}

std::optional<ScreenPoint> placeRefMenu(const std::optional<ScreenRect>& anchor, int windowWidth,
                                        int menuWidth) {
  if (!anchor) return std::nullopt;
  constexpr int kGap = 4;
  const int left =
      std::max(std::min(anchor->left, windowWidth - menuWidth - kWindowMargin), kWindowMargin);
  return ScreenPoint{left, anchor->bottom() + kGap};
}

}  // namespace tindrel::presenters
