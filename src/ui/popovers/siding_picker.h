#pragma once
// The siding-type picker (area "siding-picker" of the picker panel): one button per siding
// type, the record's type marked.
#include <QVector>
#include <QWidget>
#include <functional>

#include "analytics/usage_event_sink.h"
#include "model/record.h"
#include "presenters/picker_edits.h"

namespace tindrel::ui {

class ChoiceButton;

class SidingPicker : public QWidget {
  Q_OBJECT

 public:
  // `record` is the live record, read at every click and rebuild; `events` may be null.
  SidingPicker(const model::ShedConfig& record, analytics::UsageEventSink* events, QWidget* parent);

  // Rebuilds the buttons from the record (after a template, or a change made elsewhere).
  void update();
  const QVector<ChoiceButton*>& buttons() const { return buttons_; }

  // Carries out a change: undo snapshot, dirty hook, presenters::applyPickerEdit, rebuild. A click
  // on the current type changes nothing and calls nothing; after a change the picker sends
  // the edit's usage event and rebuilds itself.
  std::function<void(const presenters::PickerEdit&)> applyEdit;

 private:
  void choose(const std::string& id);

  const model::ShedConfig& record_;
  analytics::UsageEventSink* events_;
  QVector<ChoiceButton*> buttons_;
};

}  // namespace tindrel::ui
