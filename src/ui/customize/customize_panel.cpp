#include "ui/customize/customize_panel.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/icon_button.h"

namespace tindrel::ui {

SpecsPanel::SpecsPanel(QWidget* parent) : QFrame(parent) {
  setAccessibleRole(this, QAccessible::Pane);
  setObjectName(QStringLiteral("specs-panel"));
  setAccessibleName(QStringLiteral("Customize"));
  setFixedWidth(kWidth);
  setAttribute(Qt::WA_StyledBackground);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* headerRow = new QHBoxLayout;
  headerRow->setContentsMargins(14, 12, 12, 8);
  headerRow->setSpacing(8);
  nameBarSlot_ = new QHBoxLayout;
  nameBarSlot_->setContentsMargins(0, 0, 0, 0);
  headerRow->addLayout(nameBarSlot_, 1);
  collapse_ = new IconButton(WorkspaceIcon::chevronLeft, QStringLiteral("specs-collapse-btn"),
                             QStringLiteral("Collapse"), QStringLiteral("Collapse"), this);
  collapse_->setHoverOpacity(1);
  collapse_->setIconOpacity(0.6);
  headerRow->addWidget(collapse_, 0, Qt::AlignRight | Qt::AlignTop);
  layout->addLayout(headerRow);
  connect(collapse_, &QPushButton::clicked, this, &SpecsPanel::collapseRequested);

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("specs-content"));
  contentLayout_ = new QVBoxLayout(content);
  // A narrower right margin leaves the summary's widest rows ("eave 0.5ft · rake 0.5ft") room.
  contentLayout_->setContentsMargins(14, 4, 10, 14);
  contentLayout_->addStretch(1);
  scroll->setWidget(content);
  layout->addWidget(scroll, 1);
}

}  // namespace tindrel::ui
