#pragma once
// The workspace's one theme: its colours and fonts, and the style sheets that give the window's
// widgets and the popovers their look. Style sheets take the colours through css().
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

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
// The structural check's verdicts, as the 3D view tints the members (scene/structure_tint.h),
// lightened a little to read on the dark panels.
inline const QColor kFailText{0xff, 0x6b, 0x5b};
inline const QColor kNearLimitText{0xf5, 0xb4, 0x3c};
inline constexpr int kFocusOutlineWidth = 2;
inline constexpr int kFocusOutlineGap = 2;

// Headers, labels, values and buttons: the first installed of "SF Mono", "Fira Code",
// "JetBrains Mono", Menlo, Consolas, then the system's monospace.
QFont monoFont(int pixelSize, bool bold = false);
// Ordinary text: the system sans-serif.
QFont sansFont(int pixelSize);
// A panel header's title: monospace 12, bold, wide letter spacing.
QFont headerFont();

// "rgba(r, g, b, a)" as style sheets read it.
QString css(const QColor& colour);

// The style sheet of the whole workspace, applied to the window.
QString workspaceStyleSheet();

// Gives a popover or picker area the theme: solid panel background, thin border, rounded
// corners, light text, accent-marked active buttons and the blue keyboard focus outline.
// The frame rule is keyed to the widget's object name, so name the widget first.
void applyPopoverLook(QWidget* root);

}  // namespace tindrel::ui::theme
