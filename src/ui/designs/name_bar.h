#pragma once
// The design name bar (`shed-name-bar`): the name, edited in place, and the chevron that opens
// the designs list. The label follows the live record every 200 ms; leaving the name field
// hands its text to the caller, who applies the naming rules.
#include <QString>
#include <QTimer>
#include <QWidget>

#include "model/record.h"
#include "ui/designs/name_field.h"

class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace tindrel::ui {

class NameBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRefreshMs = 200;

  explicit NameBar(const model::ShedConfig& record, QWidget* parent = nullptr);

  // Shows the field filled with the name, all of it selected.
  void editShedName();
  bool editing() const { return editing_; }
  // Sets the label from the record.
  void refresh();
  // Marks the chevron while the designs list is shown.
  void setDropdownOpen(bool open);

  // The place at the right of the bar for the panel's own buttons (the collapse button).
  QHBoxLayout* trailingSlot() const { return trailing_; }

  QPushButton* label() const { return label_; }
  NameField* field() const { return field_; }
  QToolButton* chevron() const { return chevron_; }

 signals:
  // The field was left with this text (Enter, Escape or focus elsewhere).
  void nameCommitted(const QString& text);
  void dropdownButtonClicked();

 private:
  void finishEditing();

  const model::ShedConfig& record_;
  QPushButton* label_;
  NameField* field_;
  QToolButton* chevron_;
  QHBoxLayout* trailing_;
  bool editing_ = false;
  QTimer timer_;
};

}  // namespace tindrel::ui
