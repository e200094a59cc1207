#include "ui/popovers/roof_picker.h"

#include <QHBoxLayout>

#include "model/paint_presets.h"
#include "ui/popovers/choice_button.h"

namespace tindrel::ui {

RoofPicker::RoofPicker(const model::ShedConfig& record, analytics::UsageEventSink* events,
                       QWidget* parent)
    : QWidget(parent), record_(record), events_(events) {
  setObjectName("roof-picker");
  setAccessibleName(tr("Roof style"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  for (std::string_view type : model::ROOF_TYPES) {
    auto* button = new ChoiceButton(QString::fromStdString(model::roofTypeLabel(type)), QString(),
                                    QString(), this);
    const std::string style(type);
    connect(button, &ChoiceButton::clicked, this, [this, style] { choose(style); });
    row->addWidget(button);
    buttons_.push_back(button);
  }
  update();
}

void RoofPicker::update() {
  const auto current = model::stringAt(record_, "ROOF_TYPE");
  for (qsizetype i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(current && *current == model::ROOF_TYPES[i]);
  }
}

void RoofPicker::choose(const std::string& type) {
  const auto edit = presenters::roofTypeEdit(record_, type);
  if (!edit) return;
  if (applyEdit) applyEdit(*edit);
  if (events_ != nullptr) events_->trackEvent(edit->event, edit->eventProperties);
  update();
}

}  // namespace tindrel::ui
