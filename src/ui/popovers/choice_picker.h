#pragma once
// A picker of one text value of the design among a few choices, the current one marked: the
// siding types (area "siding-picker") and the roof styles (area "roof-picker") of the picker
// panel and of the roof-style popover. A click on another choice is one undo step, followed by
// the choice's usage event.
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/usage_event_sink.h"
#include "presenters/picker_edits.h"

namespace tindrel::ui {

class ChoiceButton;
class DesignDocument;

class ChoicePicker : public QWidget {
  Q_OBJECT

 public:
  struct Choice {
    std::string id;  // the value the record holds
    QString name;
    QString description;  // may be empty
    QString swatch;       // a colour, or empty
  };
  // The edit a click on `id` makes, or nothing when it changes nothing.
  using EditFor = std::function<std::optional<presenters::PickerEdit>(const model::ShedConfig&,
                                                                      std::string_view id)>;

  // `events` may be null; the document must outlive the picker.
  ChoicePicker(const QString& objectName, const QString& accessibleName, std::string key,
               std::vector<Choice> choices, Qt::Orientation orientation, EditFor editFor,
               DesignDocument& document, analytics::UsageEventSink* events, QWidget* parent);

  // The siding types and the roof styles.
  static ChoicePicker* sidingPicker(DesignDocument& document, analytics::UsageEventSink* events,
                                    QWidget* parent);
  static ChoicePicker* roofPicker(DesignDocument& document, analytics::UsageEventSink* events,
                                  QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);

  // Marks the record's choice.
  void update();
  const QVector<ChoiceButton*>& buttons() const { return buttons_; }

 signals:
  // A choice was clicked, the current one included, after its edit.
  void chosen(const std::string& id);

 private:
  void choose(const std::string& id);

  std::string key_;
  std::vector<Choice> choices_;
  EditFor editFor_;
  DesignDocument& document_;
  analytics::UsageEventSink* events_;
  QVector<ChoiceButton*> buttons_;
};

}  // namespace tindrel::ui
