#include "ui/popovers/siding_picker.h"

#include <QVBoxLayout>

#include "model/paint_presets.h"
#include "ui/popovers/choice_button.h"

namespace tindrel::ui {

namespace {
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

SidingPicker::SidingPicker(const model::ShedConfig& record, analytics::UsageEventSink* events,
                           QWidget* parent)
    : QWidget(parent), record_(record), events_(events) {
  setObjectName("siding-picker");
  setAccessibleName(tr("Siding"));
  auto* list = new QVBoxLayout(this);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(6);
  for (const model::SidingType& type : model::SIDING_TYPES) {
    auto* button = new ChoiceButton(qs(type.name), qs(type.description), qs(type.color), this);
    const std::string id(type.id);
    connect(button, &ChoiceButton::clicked, this, [this, id] { choose(id); });
    list->addWidget(button);
    buttons_.push_back(button);
  }
  update();
}

void SidingPicker::update() {
  const auto current = model::stringAt(record_, "SIDING");
  for (qsizetype i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(current && *current == model::SIDING_TYPES[i].id);
  }
}

void SidingPicker::choose(const std::string& id) {
  const auto edit = presenters::sidingTypeEdit(record_, id);
  if (!edit) return;
  if (applyEdit) applyEdit(*edit);
  if (events_ != nullptr) events_->trackEvent(edit->event, edit->eventProperties);
  update();
}

}  // namespace tindrel::ui
