#include "ui/workspace/floating_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {
constexpr int kBodyMargin = 14;
}

FloatingPanel::FloatingPanel(const QString& id, const QString& title, int width, QWidget* parent)
    : QFrame(parent) {
  setAccessibleRole(this, QAccessible::Pane);
  setObjectName(id);
  setProperty("floating", true);
  setAccessibleName(title);
  setFixedWidth(width);
  setAttribute(Qt::WA_StyledBackground);

  frameLayout_ = new QVBoxLayout(this);
  frameLayout_->setContentsMargins(0, 0, 0, 0);
  frameLayout_->setSpacing(0);

  header_ = new QLabel(title.toUpper(), this);
  header_->setObjectName(id + "-header");
  header_->setProperty("panelHeader", true);
  header_->setFont(theme::headerFont());
  frameLayout_->addWidget(header_);

  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  body_ = new QWidget;
  body_->setObjectName(id + "-body");
  bodyLayout_ = new QVBoxLayout(body_);
  bodyLayout_->setContentsMargins(kBodyMargin, kBodyMargin - 6, kBodyMargin, kBodyMargin);
  bodyLayout_->setSpacing(2);
  scroll_->setWidget(body_);
  frameLayout_->addWidget(scroll_, 1);
}

QHBoxLayout* FloatingPanel::addFixedRow(RowPlace place) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  if (place == RowPlace::aboveBody) {
    layout->setContentsMargins(kBodyMargin, 0, kBodyMargin, 4);
    frameLayout_->insertWidget(frameLayout_->indexOf(scroll_), row);
  } else {
    layout->setContentsMargins(kBodyMargin, 0, kBodyMargin, kBodyMargin);
    frameLayout_->addWidget(row);
  }
  return layout;
}

void FloatingPanel::fitHeight(int maxHeight) {
  frameLayout_->activate();
  int wanted = body_->sizeHint().height() + 2;  // the border
  for (int i = 0; i < frameLayout_->count(); ++i) {
    QWidget* part = frameLayout_->itemAt(i)->widget();
    if (part != nullptr && part != scroll_) wanted += part->sizeHint().height();
  }
  setFixedHeight(std::max(0, std::min(wanted, maxHeight)));
}

}  // namespace tindrel::ui
