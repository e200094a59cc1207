#include "ui/designs/designs_session.h"

#include <QCoreApplication>
#include <QInputDialog>

#include "analytics/app_opened.h"
#include "model/working_snapshot.h"
#include "ui/design/design_controller.h"
#include "ui/designs/designs_dropdown.h"
#include "ui/designs/name_bar.h"
#include "ui/workspace/designer_window.h"

namespace tindrel::ui {

DesignsSession::DesignsSession(DesignerWindow& window, DesignController& controller,
                               model::KeyValueStore& store, NameBar& nameBar,
                               model::DesignLibrary::RandomSource random)
    : QObject(&window),
      window_(window),
      controller_(controller),
      store_(store),
      nameBar_(nameBar),
      library_(store, std::move(random)),
      manager_(std::make_unique<model::StoredDesignsManager>(
          store, library_, static_cast<model::LiveDesign&>(*this),
          static_cast<model::DesignPrompts&>(*this))),
      dropdown_(new DesignsDropdown(controller.currentConfig(), store, &window)),
      writer_(store, controller.currentConfig()) {
  dropdown_->setDesignsManager(manager_.get());
  writer_.setDesignsManager(manager_.get());

  manager_->onWarning = [](const std::string& line) { qWarning("%s", line.c_str()); };
  manager_->onDirty = [this] { saveBack_.start(kSaveBackMs); };
  manager_->onListChanged = [this] {
    nameBar_.refresh();
    if (dropdown_->isOpen()) dropdown_->rebuild();
  };
  saveBack_.setSingleShot(true);
  connect(&saveBack_, &QTimer::timeout, this, [this] { manager_->saveBack(); });
  connect(&controller, &DesignController::rebuilt, this, [this] { manager_->noteRebuilt(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, &DesignsSession::saveAll);

  connect(&nameBar, &NameBar::dropdownButtonClicked, this, &DesignsSession::toggleShedDropdown);
  connect(&nameBar, &NameBar::nameCommitted, this, [this] {
    if (dropdown_->isOpen()) dropdown_->rebuild();
  });
  connect(dropdown_, &DesignsDropdown::openChanged, &nameBar, &NameBar::setDropdownOpen);
  connect(dropdown_, &DesignsDropdown::newShedRequested, this, [this] {
    dropdown_->setOpen(false);
    newShed();
  });
  connect(dropdown_, &DesignsDropdown::nameCommitted, this, [this](const QString& text) {
    model::commitShedName(controller_.currentConfig(), text.toStdString(), manager_.get(), store_);
    nameBar_.refresh();
  });
  connect(dropdown_, &DesignsDropdown::restoreWorkingShedRequested, this,
          &DesignsSession::restoreWorkingShed);
  // The working shed is written first, so switching back finds it as it was left.
  connect(dropdown_, &DesignsDropdown::aboutToSwitchDesign, this, [this] { writer_.writeNow(); });
  connect(dropdown_, &DesignsDropdown::designSwitched, this, &DesignsSession::refreshAfterChange);
  // A press on the 3D picture closes the list; presses in the name bar never do.
  connect(&window, &DesignerWindow::outsidePressed, this, [this] { dropdown_->setOpen(false); });

  writer_.start();
}

DesignsSession::~DesignsSession() = default;

const model::ShedConfig& DesignsSession::record() const {
  return controller_.currentConfig();
}

void DesignsSession::install(const model::ShedConfig& record) {
  controller_.clearHistory();
  controller_.postRestore(record);
}

void DesignsSession::setName(const std::string& name) {
  model::commitShedName(controller_.currentConfig(), name);
  nameBar_.refresh();
}

void DesignsSession::askNewName(const std::string& currentName,
                                std::function<void(std::optional<std::string>)> answer) {
  auto* dialog = new QInputDialog(&window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Rename design"));
  dialog->setLabelText(QStringLiteral("New name:"));
  dialog->setTextValue(QString::fromStdString(currentName));
  dialog->setAccessibleName(QStringLiteral("Rename design"));
  connect(dialog, &QDialog::finished, this, [dialog, answer = std::move(answer)](int result) {
    if (result == QDialog::Accepted) {
      answer(dialog->textValue().toStdString());
    } else {
      answer(std::nullopt);
    }
  });
  dialog->open();
}

void DesignsSession::confirmDelete(const std::string& name, std::function<void(bool)> answer) {
  window_.showAppModal(QStringLiteral("Delete Design"),
                       QStringLiteral("Delete “%1”? This cannot be undone.")
                           .arg(QString::fromStdString(name).toHtmlEscaped()),
                       QStringLiteral("Delete"), QStringLiteral("Cancel"), std::move(answer));
}

void DesignsSession::placeDropdown() {
  // Under the name bar, as wide as the panel's content.
  const QPoint below = nameBar_.mapTo(&window_, QPoint(0, nameBar_.height() + 4));
  dropdown_->setFixedWidth(qMax(240, nameBar_.width()));
  dropdown_->move(below);
}

void DesignsSession::toggleShedDropdown() {
  if (dropdown_->isOpen()) {
    dropdown_->setOpen(false);
    return;
  }
  // As a press on the picture does: floating panels that are not pinned close, and always
  // the selection.
  const QString active = window_.activePanel();
  if (!active.isEmpty() && active != QStringLiteral("specs") && !window_.isPinned(active)) {
    window_.toggleRailPanel(active);
  }
  window_.dismissSelectionIfOpen();
  placeDropdown();
  dropdown_->setOpen(true);  // rebuilds the rows at this width
}

bool DesignsSession::restoreWorkingShed() {
  const auto working = model::loadWorkingShed(store_);
  if (!working || !working->config.is_object() || working->config.empty()) return false;
  // The viewed design keeps its edits, and stops being the one edits go to before the
  // working shed replaces the live record.
  manager_->leaveActiveDesign();
  controller_.clearHistory();
  controller_.postRestore(working->config);
  QTimer::singleShot(kRestoreRefreshMs, this, &DesignsSession::refreshAfterChange);
  return true;
}

void DesignsSession::newShed() {
  manager_->markDirty();
  controller_.snapshot();
  manager_->keepBeforeNewShed();
  controller_.currentConfig().erase("NAME");
  controller_.restart();
  analytics::sendAppOpened(controller_.events(), store_);
  refreshAfterChange();
}

void DesignsSession::saveAll() {
  saveBack_.stop();
  manager_->saveBack();
  writer_.writeNow();
}

void DesignsSession::refreshAfterChange() {
  nameBar_.refresh();
  if (dropdown_->isOpen()) dropdown_->rebuild();
}

}  // namespace tindrel::ui
