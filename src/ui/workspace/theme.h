#pragma once
// The workspace's colours and fonts.
#include <QFont>
#include <QStringList>

namespace tindrel::ui::theme {

// The same names as the QColor constants of workspace_theme.h, as style-sheet text. The inline
// namespace gives them their own link names: sharing the names would make every translation
// unit read whichever definition the linker kept (a QColor's bytes read as a text pointer).
inline namespace style_text {

inline constexpr const char* kWindowBackground = "#0a1018";
// Translucent colours are written rgba() so style sheets read them.
inline constexpr const char* kPanelBackground = "rgba(20, 30, 44, 199)";  // #141e2c at 78 %
inline constexpr const char* kSolidPanelBackground = "#131c2a";
inline constexpr const char* kBorder = "rgba(140, 160, 180, 46)";        // #8ca0b4 at 18 %
inline constexpr const char* kBrightBorder = "rgba(56, 238, 124, 128)";  // #38ee7c at 50 %
inline constexpr const char* kText = "#ffffff";
inline constexpr const char* kDimText = "#c0c8d4";
inline constexpr const char* kAccent = "#38ee7c";
inline constexpr const char* kAccentGlow = "rgba(56, 238, 124, 64)";  // #38ee7c at 25 %
inline constexpr const char* kTextOnAccent = "#0a1410";
inline constexpr const char* kFocusOutline = "#5588ff";

// The monospace family of headers, labels, values and buttons, `pixelSize` pixels high.
inline QFont monospaceFont(int pixelSize, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("SF Mono"), QStringLiteral("Fira Code"),
                    QStringLiteral("JetBrains Mono"), QStringLiteral("Menlo"),
                    QStringLiteral("Consolas"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace style_text

}  // namespace tindrel::ui::theme
