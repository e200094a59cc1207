#pragma once
// The design being edited, for the interface: the document of the model layer, announcing each
// change with one `changed` signal. Panels read record() and refresh on `changed`; they change
// the design only through apply(), undo() and redo(). Nothing else holds the record mutable.
#include <QObject>
#include <cstdint>
#include <string>

#include "model/document.h"

namespace tindrel::ui {

class DesignDocument : public QObject {
  Q_OBJECT

 public:
  explicit DesignDocument(QObject* parent = nullptr);

  const model::ShedConfig& record() const { return document_.record(); }
  const model::UndoHistory& history() const { return document_.history(); }
  std::uint64_t revision() const { return document_.revision(); }
  bool dirty() const { return document_.dirty(); }
  bool canUndo() const { return history().canUndo(); }
  bool canRedo() const { return history().canRedo(); }
  // The template the design started from, marked among the template cards.
  const std::string& currentTemplate() const { return currentTemplate_; }

  // Carries the edit out and announces it; false when the record stayed as it was.
  bool apply(const model::Edit& edit);
  // False when there is no step that way.
  bool undo();
  bool redo();
  // DEFAULTS overlaid with the template, as a whole record without an undo step. False for an
  // unknown id.
  bool applyTemplate(const std::string& id);
  // A record loaded as it is (start-up, a saved design, a file): no undo step, not dirty.
  bool load(const model::ShedConfig& record, model::ChangeKind kind = model::ChangeKind::restored);
  void setCurrentTemplate(std::string id) { currentTemplate_ = std::move(id); }
  // See model::Document::takeBack.
  void takeBack(const model::ShedConfig& built, std::uint64_t stepsAtBuild);

  // The pointer was released: the drag's step is complete.
  void endDrag() { document_.endDrag(); }
  void clearHistory();
  void markSaved() { document_.markSaved(); }

 signals:
  void changed(const model::Change& change);
  void historyChanged();  // canUndo() or canRedo() may differ

 private:
  bool announce(const std::optional<model::Change>& change);

  model::Document document_;
  std::string currentTemplate_ = "garden-shed";
};

}  // namespace tindrel::ui
