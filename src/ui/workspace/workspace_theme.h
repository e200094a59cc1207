#pragma once
// The workspace's colours and fonts, and the style sheet that gives its widgets the look.
#include <QColor>
#include <QFont>
#include <QString>

namespace tindrel::ui::theme {

inline const QColor kWindowBackground{0x0a, 0x10, 0x18};
inline const QColor kViewportBackground{0x0a, 0x18, 0x10};
inline const QColor kPanelBackground{0x14, 0x1e, 0x2c, 0xc7};
inline const QColor kSolidPanelBackground{0x13, 0x1c, 0x2a};
inline const QColor kBorder{0x8c, 0xa0, 0xb4, 0x2e};
inline const QColor kBrightBorder{0x38, 0xee, 0x7c, 0x80};
inline const QColor kText{0xff, 0xff, 0xff};
inline const QColor kDimText{0xc0, 0xc8, 0xd4};
inline const QColor kAccent{0x38, 0xee, 0x7c};
inline const QColor kAccentGlow{0x38, 0xee, 0x7c, 0x40};
inline const QColor kTextOnAccent{0x0a, 0x14, 0x10};
inline const QColor kFocusOutline{0x55, 0x88, 0xff};
inline const QColor kFramingIcon{0xc4, 0x91, 0x5a};
inline constexpr int kFocusOutlineWidth = 2;
inline constexpr int kFocusOutlineGap = 2;

// Headers, labels, values and buttons: the first installed of "SF Mono", "Fira Code",
// "JetBrains Mono", Menlo, Consolas, then the system's monospace.
QFont monoFont(int pixelSize, bool bold = false);
// Ordinary text: the system sans-serif.
QFont sansFont(int pixelSize);
// A panel header's title: monospace 12, bold, wide letter spacing.
QFont headerFont();

// "#rrggbbaa" as style sheets read it (they take #aarrggbb).
QString css(const QColor& colour);

// The style sheet of the whole workspace, applied to the window.
QString workspaceStyleSheet();

}  // namespace tindrel::ui::theme
