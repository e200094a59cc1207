#include "ui/popovers/popover_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ui/workspace/theme.h"

namespace tindrel::ui {

PopoverFrame::PopoverFrame(const QString& objectName, const QString& title, bool withHeader,
                           QWidget* parent)
    : QFrame(parent) {
  setObjectName(objectName);
  theme::applyPopoverLook(this);
  setAccessibleName(title);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 14);
  layout->setSpacing(8);
  if (withHeader) {
    auto* header = new QHBoxLayout;
    title_ = new QLabel(title, this);
    title_->setFont(theme::monoFont(12, true));
    title_->setProperty("accent", true);
    title_->setAccessibleName(title);
    header->addWidget(title_, 1);
    close_ = new QPushButton(QStringLiteral("\u2715"), this);
    close_->setObjectName("popover-close");
    close_->setProperty("role", "close");
    close_->setCursor(Qt::PointingHandCursor);
    close_->setAccessibleName(tr("Close"));
    close_->setToolTip(tr("Close"));
    connect(close_, &QPushButton::clicked, this, &PopoverFrame::closeRequested);
    header->addWidget(close_);
    layout->addLayout(header);
  }
  body_ = new QVBoxLayout;
  body_->setSpacing(6);
  layout->addLayout(body_);
}

void PopoverFrame::mousePressEvent(QMouseEvent* event) {
  event->accept();
}
void PopoverFrame::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
}
void PopoverFrame::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}
void PopoverFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}
void PopoverFrame::wheelEvent(QWheelEvent* event) {
  event->accept();
}

}  // namespace tindrel::ui
