#pragma once
// The design name bar (`shed-name-bar`): the name, edited in place, and the chevron that opens
// the designs list. The label follows the document's changes; leaving the name field hands its
// text to the caller, who applies the naming rules.
#include <QString>
#include <QWidget>

#include "ui/designs/name_field.h"

class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace tindrel::ui {

class DesignDocument;

class NameBar : public QWidget {
  Q_OBJECT

 public:
  // The document must outlive the bar.
  explicit NameBar(const DesignDocument& document, QWidget* parent = nullptr);

  // Shows the field filled with the name, all of it selected.
  void editShedName();
  bool editing() const { return editing_; }
  // Sets the label from the record (the designs list also names designs).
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

  const DesignDocument& document_;
  QPushButton* label_;
  NameField* field_;
  QToolButton* chevron_;
  QHBoxLayout* trailing_;
  bool editing_ = false;
};

}  // namespace tindrel::ui
