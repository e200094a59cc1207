#include "ui/popovers/roof_style_popover.h"

#include <QVBoxLayout>

#include "ui/popovers/choice_picker.h"

namespace tindrel::ui {

RoofStylePopover::RoofStylePopover(DesignDocument& document, analytics::UsageEventSink* events,
                                   QWidget* parent)
    : PopoverFrame(QString::fromLatin1(kObjectName), tr("Roof Style"), true, parent),
      picker_(ChoicePicker::roofPicker(document, events, this, Qt::Vertical)) {
  setFixedWidth(kWidth);
  body()->addWidget(picker_);
  connect(picker_, &ChoicePicker::chosen, this, &PopoverFrame::closeRequested);
  adjustSize();
}

}  // namespace tindrel::ui
