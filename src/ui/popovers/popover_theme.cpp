#include "ui/popovers/popover_theme.h"

#include <QStringList>
#include <QWidget>

namespace tindrel::ui::theme {

QFont monospaceFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({"SF Mono", "Fira Code", "JetBrains Mono", "Menlo", "Consolas", "monospace"});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

namespace {

// Colours with opacity: border #8ca0b4 at 18 %, bright border #38ee7c at 50 %, accent glow
// #38ee7c at 25 %.
constexpr char kStyle[] = R"(
QFrame#%1 {
  background: #131c2a;
  border: 1px solid rgba(140, 160, 180, 0.18);
  border-radius: 12px;
}
QLabel { color: #ffffff; background: transparent; border: none; }
QLabel[dim="true"] { color: #c0c8d4; }
QLabel[accent="true"] { color: #38ee7c; }
QPushButton {
  color: #ffffff;
  background: rgba(255, 255, 255, 0.04);
  border: 1px solid rgba(140, 160, 180, 0.18);
  border-radius: 8px;
  padding: 6px 8px;
  text-align: left;
}
QPushButton:hover { border-color: rgba(56, 238, 124, 0.5); }
QPushButton:checked {
  background: rgba(56, 238, 124, 0.25);
  border: 1px solid rgba(56, 238, 124, 0.5);
}
QPushButton:disabled { color: rgba(192, 200, 212, 0.4); background: transparent; }
QPushButton:focus { border: 2px solid #5588ff; }
QPushButton[role="close"] {
  background: transparent; border: none; color: #c0c8d4; padding: 0 4px; text-align: center;
}
QPushButton[role="close"]:hover { color: #ffffff; }
QLineEdit {
  color: #ffffff; background: rgba(255, 255, 255, 0.06);
  border: 1px solid rgba(140, 160, 180, 0.18); border-radius: 6px; padding: 3px 6px;
}
QLineEdit:focus { border: 2px solid #5588ff; }
QSlider { background: transparent; min-height: 22px; }
QSlider:focus { border: 2px solid #5588ff; border-radius: 6px; }
QSlider::groove:horizontal { height: 4px; background: rgba(140, 160, 180, 0.3); border-radius: 2px; }
QSlider::sub-page:horizontal { background: #38ee7c; border-radius: 2px; }
QSlider::handle:horizontal {
  background: #38ee7c; width: 14px; height: 14px; margin: -5px 0; border-radius: 7px;
}
)";

}  // namespace

void applyPopoverLook(QWidget* root) {
  root->setAttribute(Qt::WA_StyledBackground, true);
  root->setStyleSheet(QString::fromLatin1(kStyle).arg(root->objectName()));
  root->setFont(monospaceFont(12));
}

}  // namespace tindrel::ui::theme
