#pragma once
// The workspace's dark theme as the popovers and pickers draw it.
#include <QFont>
#include <QString>

class QWidget;

namespace tindrel::ui::theme {

inline constexpr char kSolidPanel[] = "#131c2a";
inline constexpr char kText[] = "#ffffff";
inline constexpr char kDimText[] = "#c0c8d4";
inline constexpr char kAccent[] = "#38ee7c";
inline constexpr char kTextOnAccent[] = "#0a1410";

// "SF Mono", "Fira Code", "JetBrains Mono", Menlo, Consolas, then the system's monospace.
QFont monospaceFont(int pixelSize, bool bold = false);

// Gives a popover or picker area the theme: solid panel background, thin border, rounded
// corners, light text, accent-marked active buttons and the blue keyboard focus outline.
// The frame rule is keyed to the widget's object name, so name the widget first.
void applyPopoverLook(QWidget* root);

}  // namespace tindrel::ui::theme
