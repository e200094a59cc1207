#pragma once
// The roof-style picker (area "roof-picker" of the picker panel): "Gable" and "Shed", the
// record's style marked.
#include <QVector>
#include <QWidget>
#include <functional>

#include "analytics/usage_event_sink.h"
#include "model/record.h"
#include "presenters/picker_edits.h"

namespace tindrel::ui {

class ChoiceButton;

class RoofPicker : public QWidget {
  Q_OBJECT

 public:
  // `record` is the live record, read at every click and rebuild; `events` may be null.
  RoofPicker(const model::ShedConfig& record, analytics::UsageEventSink* events, QWidget* parent);

  void update();
  const QVector<ChoiceButton*>& buttons() const { return buttons_; }

  // As for SidingPicker: carries out a change; the picker then sends "roof_type_changed" and
  // rebuilds itself.
  std::function<void(const presenters::PickerEdit&)> applyEdit;

 private:
  void choose(const std::string& type);

  const model::ShedConfig& record_;
  analytics::UsageEventSink* events_;
  QVector<ChoiceButton*> buttons_;
};

}  // namespace tindrel::ui
