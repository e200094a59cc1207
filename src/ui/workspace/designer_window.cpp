#include "ui/workspace/designer_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "ui/customize/customize_panel.h"
#include "ui/customize/parameter_edits.h"
#include "ui/design/design_controller.h"
#include "ui/materials/materials_panel.h"
#include "ui/popovers/picker_panel_content.h"
#include "ui/popovers/picker_slot.h"
#include "ui/popovers/ref_menu.h"
#include "ui/selection/selection_keys.h"
#include "ui/selection/selection_panel.h"
#include "ui/selection/selection_panel_body.h"
#include "ui/view/layers_panel.h"
#include "ui/view/view_mode_toggle.h"
#include "ui/workspace/accessible_roles.h"
#include "ui/workspace/app_modal.h"
#include "ui/workspace/floating_actions.h"
#include "ui/workspace/floating_panel.h"
#include "ui/workspace/focus_outline.h"
#include "ui/workspace/help_popover.h"
#include "ui/workspace/icon_button.h"
#include "ui/workspace/undo_shortcuts.h"
#include "ui/workspace/workspace_event_filter.h"
#include "ui/workspace/workspace_icons.h"
#include "ui/workspace/workspace_theme.h"

namespace tindrel::ui {

namespace {

// Places, in logical pixels from the window's edges.
constexpr int kPanelEdge = 12;    // customize button, picker and selection panels
constexpr int kActionsEdge = 16;  // action buttons, view-mode toggle, layers, help
constexpr int kLayersTop = 60;    // layers and materials panels
constexpr int kSelectionTop = 72;
constexpr int kHelpTop = 64;
constexpr int kDimsEdge = 24;
constexpr int kPanelHeightMargin = 24;  // floating panels stay this much shorter than the window
constexpr int kOrientationSettleMs = 100;
constexpr int kConfigPanelWidth = 320;

QPushButton* railButton(const QString& id, WorkspaceIcon icon, const QString& tooltip,
                        const QString& accessibleName, QWidget* rail) {
  auto* button = new QPushButton(rail);
  button->setObjectName(id);
  button->setIcon(workspaceQIcon(icon, theme::kText, 20));
  button->setToolTip(tooltip);
  button->setAccessibleName(accessibleName);
  button->setProperty("active", false);
  return button;
}

}  // namespace

DesignerWindow::DesignerWindow(DesignController& controller, QWidget* parent)
    : QMainWindow(parent), controller_(controller), viewport_(controller, nullptr) {
  installAccessibleRoles();
  setObjectName("main");
  setWindowTitle(QStringLiteral("Tindrel"));
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  // 1400 × 900, or what the screen has room for on a smaller one (never below the minimum).
  QSize size(kWidth, kHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize());
  }
  resize(size);
  viewport_.prepareGl(size);
  setStyleSheet(theme::workspaceStyleSheet());

  // The viewport area fills the window; the rail beside it has no width and never shows.
  workspace_ = new QWidget(this);
  workspace_->setObjectName(QStringLiteral("workspace"));
  workspace_->setAttribute(Qt::WA_StyledBackground);
  setCentralWidget(workspace_);
  viewport_.setParent(workspace_);
  buildRail();

  // Created bottom first, so each one stacks above the ones before it.
  dims_ = new QLabel(QStringLiteral("10' × 16'"), workspace_);
  dims_->setObjectName(QStringLiteral("canvas-dims-overlay"));
  dims_->setAttribute(Qt::WA_TransparentForMouseEvents);
  dims_->setFont(theme::monoFont(13));
  dims_->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 102); background: transparent;"));
  dims_->setAccessibleName(QStringLiteral("Dimensions"));

  actions_ = new FloatingActions(workspace_);
  viewMode_ = new ViewModeToggle(workspace_);

  customizeButton_ = new QPushButton(QStringLiteral("CUSTOMIZE"), workspace_);
  customizeButton_->setObjectName(QStringLiteral("customize-float-btn"));
  customizeButton_->setIcon(workspaceQIcon(WorkspaceIcon::sliders, theme::kAccent, 16));
  customizeButton_->setToolTip(QStringLiteral("Customize"));
  customizeButton_->setAccessibleName(QStringLiteral("Customize"));
  customizeButton_->setFont(theme::monoFont(12, true));
  customizeButton_->setCursor(Qt::PointingHandCursor);

  layers_ = new LayersPanel(controller_, workspace_);
  materials_ = new MaterialsPanel(controller_, workspace_);
  config_ = new FloatingPanel(QStringLiteral("config-panel"), QStringLiteral("Picker"),
                              kConfigPanelWidth, workspace_);
  selection_ = new SelectionPanel(controller_.controls(), workspace_);
  for (QWidget* panel : std::initializer_list<QWidget*>{layers_, materials_, config_, selection_}) {
    panel->hide();
  }
  specs_ = new SpecsPanel(workspace_);
  modal_ = new AppModal(workspace_);
  focusOutline_ = new FocusOutline(workspace_);

  railPanels_ = {
      {QStringLiteral("view"), layers_, rail_->findChild<QPushButton*>("rail-view")},
      {QStringLiteral("selection"), selection_, rail_->findChild<QPushButton*>("rail-selection")},
      {QStringLiteral("config"), config_, nullptr},
      {QStringLiteral("materials"), materials_, nullptr},
  };
  viewport_.setSidebar(specs_);

  events_ = new WorkspaceEventFilter(this);
  new UndoShortcuts(controller_, this);  // owned by the window
  pickerSlot_ = std::make_unique<PickerSlot>(workspace_);
  refMenu_ = std::make_unique<RefMenuSlot>(workspace_);
  parameterEdits_ = new ParameterEdits(*this, controller_);
  // Every press first meets the popovers' outside-press rule, before any widget sees it.
  connect(events_, &WorkspaceEventFilter::pressed, this, [this](QWidget* target) {
    pickerSlot_->closeOnOutsidePress(target);
    refMenu_->closeOnOutsidePress(target);
    onPress(target);
  });
  // A drag's last value may still wait in the value popover: it belongs to the drag's step.
  connect(events_, &WorkspaceEventFilter::released, this, [this] {
    pickerSlot_->flushInput();
    controller_.endEdit();
  });

  // The selection panel shows what is selected and hides with the selection.
  selectionBody_ = new SelectionPanelBody(*this, controller_);
  pickerContent_ = new PickerPanelContent(*config_, controller_);
  selectionKeys_ = new SelectionKeys(controller_, this);
  connect(&controller_, &DesignController::selectionChanged, this, &DesignerWindow::showSelection);
  connect(selectionBody_, &SelectionPanelBody::refreshed, this, &DesignerWindow::layoutOverlays);

  connect(actions_->undo(), &QPushButton::clicked, &controller_, &DesignController::doUndo);
  connect(actions_->redo(), &QPushButton::clicked, &controller_, &DesignController::doRedo);
  connect(actions_->layers(), &QPushButton::clicked, this,
          [this] { toggleRailPanel(QStringLiteral("view")); });
  connect(actions_->help(), &QPushButton::clicked, this, &DesignerWindow::showHelp);
  connect(actions_->materials(), &QPushButton::clicked, this,
          [this] { toggleRailPanel(QStringLiteral("materials")); });
  connect(viewMode_, &QPushButton::clicked, this, &DesignerWindow::toggleViewMode);
  connect(customizeButton_, &QPushButton::clicked, this, [this] { setCustomizeExpanded(true); });
  connect(specs_, &SpecsPanel::collapseRequested, this, [this] { setCustomizeExpanded(false); });
  connect(&controller_, &DesignController::undoStateChanged, this,
          &DesignerWindow::updateUndoButtons);
  // A panel whose content changed keeps its place and refits its height.
  connect(&controller_, &DesignController::rebuilt, this, &DesignerWindow::layoutOverlays);
  connect(materials_, &MaterialsPanel::contentChanged, this, &DesignerWindow::layoutOverlays);

  restack();
  updateUndoButtons();
  landscape_ = width() > height();
  applyCustomizeOrientationDefault();
}

DesignerWindow::~DesignerWindow() = default;

void DesignerWindow::buildRail() {
  rail_ = new QWidget(workspace_);
  rail_->setObjectName(QStringLiteral("rail"));
  rail_->setFixedWidth(0);
  rail_->hide();
  const auto add = [this](const QString& id, WorkspaceIcon icon, const QString& tooltip,
                          const QString& name, const QString& key) {
    QPushButton* button = railButton(id, icon, tooltip, name, rail_);
    connect(button, &QPushButton::clicked, this, [this, key] { toggleRailPanel(key); });
  };
  add(QStringLiteral("rail-specs"), WorkspaceIcon::sliders, QStringLiteral("Customize"),
      QStringLiteral("Customize dimensions and specifications"), QStringLiteral("specs"));
  add(QStringLiteral("rail-selection"), WorkspaceIcon::materials, QStringLiteral("Selected Object"),
      QStringLiteral("Selected object details"), QStringLiteral("selection"));
  add(QStringLiteral("rail-view"), WorkspaceIcon::layers, QStringLiteral("Layers & View"),
      QStringLiteral("Toggle layers and view options"), QStringLiteral("view"));
}

void DesignerWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutOverlays();
  const bool landscape = width() > height();
  if (landscape == landscape_) return;
  landscape_ = landscape;
  applyCustomizeOrientationDefault();
  QTimer::singleShot(kOrientationSettleMs, this, [this] { viewport_.followSize(); });
}

void DesignerWindow::layoutOverlays() {
  const int w = workspace_->width();
  const int h = workspace_->height();
  // At most the window's height less 24, and never past the window's bottom edge.
  const auto maxPanelHeight = [h](int top) {
    return std::max(0, std::min(h - kPanelHeightMargin, h - top - kPanelEdge));
  };

  specs_->setGeometry(0, 0, SpecsPanel::kWidth, h);
  viewport_.setGeometry(0, 0, w, h);
  customizeButton_->adjustSize();
  customizeButton_->move(kPanelEdge, kPanelEdge);
  actions_->move(w - kActionsEdge - actions_->width(), kActionsEdge);
  viewMode_->move((w - viewMode_->width()) / 2, kActionsEdge);
  dims_->adjustSize();
  // At the bottom left of the picture, which starts beside the customize panel when it shows.
  const int pictureLeft = customizeExpanded_ ? SpecsPanel::kWidth : 0;
  dims_->move(pictureLeft + kDimsEdge, h - kDimsEdge - dims_->height());

  for (FloatingPanel* panel : std::initializer_list<FloatingPanel*>{layers_, materials_}) {
    panel->fitHeight(maxPanelHeight(kLayersTop));
    panel->move(w - kActionsEdge - panel->width(), kLayersTop);
  }
  config_->fitHeight(maxPanelHeight(kPanelEdge));
  config_->move(kPanelEdge, kPanelEdge);
  selection_->fitHeight(maxPanelHeight(kSelectionTop));
  selection_->move(customizeExpanded_ ? SpecsPanel::kWidth + kPanelEdge : kPanelEdge,
                   kSelectionTop);
  if (help_ != nullptr) {
    help_->adjustSize();
    help_->move(w - kActionsEdge - help_->width(), kHelpTop);
  }
  if (modal_->isVisible()) modal_->fitTo(workspace_->size());
  focusOutline_->follow();
  viewport_.applySidebarViewOffset();
}

void DesignerWindow::toggleRailPanel(const QString& key) {
  if (key == QStringLiteral("specs")) {
    toggleCustomize();
    return;
  }
  const auto found = std::find_if(railPanels_.begin(), railPanels_.end(),
                                  [&](const RailPanel& p) { return p.key == key; });
  if (found == railPanels_.end() || found->panel == nullptr) return;
  const bool wasShown = found->panel->isVisible();
  for (const RailPanel& p : railPanels_) {
    p.panel->hide();
    if (p.railButton != nullptr) p.railButton->setProperty("active", false);
  }
  if (wasShown) {
    activePanel_.clear();
    return;
  }
  layoutOverlays();
  found->panel->show();
  if (found->railButton != nullptr) found->railButton->setProperty("active", true);
  activePanel_ = key;
}

void DesignerWindow::togglePin(const QString& key) {
  if (key == QStringLiteral("specs")) {
    toggleCustomize();
    return;
  }
  if (key == QStringLiteral("view")) return;
  pinned_[key] = !pinned_.value(key, false);
}

void DesignerWindow::setCustomizeExpanded(bool expanded) {
  customizeExpanded_ = expanded;
  specs_->setVisible(expanded);
  customizeButton_->setVisible(!expanded);
  layoutOverlays();
  viewport_.followSize();
  emit customizeExpandedChanged(expanded);
}

void DesignerWindow::applyCustomizeOrientationDefault() {
  setCustomizeExpanded(landscape_);
}

void DesignerWindow::dismissSelectionIfOpen() {
  if (controller_.hasSelection()) controller_.clearSelection();
}

void DesignerWindow::showHelp() {
  if (help_ == nullptr) {
    help_ = new HelpPopover(workspace_);
    help_->hide();
    restack();
    layoutOverlays();
  }
  help_->setVisible(!help_->isVisible());
}

void DesignerWindow::toggleViewMode() {
  currentViewMode_ = currentViewMode_ == QStringLiteral("envelope") ? QStringLiteral("framing")
                                                                    : QStringLiteral("envelope");
  controller_.setView(currentViewMode_.toStdString());
  viewMode_->showMode(currentViewMode_);
}

void DesignerWindow::showAppModal(const QString& title, const QString& body, const QString& okLabel,
                                  const QString& cancelLabel, std::function<void(bool)> answer) {
  modal_->ask(title, body, okLabel, cancelLabel, std::move(answer));
}

void DesignerWindow::restack() {
  // Bottom to top, after the picture: the read-out, actions and toggle, the Customize button,
  // the floating panels, the selection panel, the customize panel, help, the modal dialog.
  for (QWidget* w : std::initializer_list<QWidget*>{dims_, actions_, viewMode_, customizeButton_,
                                                    layers_, materials_, config_, selection_,
                                                    specs_, help_, modal_, focusOutline_}) {
    if (w != nullptr) w->raise();
  }
}

void DesignerWindow::onPress(QWidget* target) {
  if (target == nullptr || target->window() != this) return;
  if (target == specs_ || specs_->isAncestorOf(target)) dismissSelectionIfOpen();
  // Only the 3D picture (and the read-out lying on it, which lets presses through) is outside.
  if (target == &viewport_ || viewport_.isAncestorOf(target)) closeOnOutsidePress();
}

void DesignerWindow::closeOnOutsidePress() {
  if (help_ != nullptr) help_->hide();
  for (const RailPanel& p : railPanels_) {
    if (isPinned(p.key) && p.key != QStringLiteral("selection")) continue;
    p.panel->hide();
    if (p.railButton != nullptr) p.railButton->setProperty("active", false);
  }
  if (!activePanel_.isEmpty() && !isPinned(activePanel_)) activePanel_.clear();
  emit outsidePressed();
}

void DesignerWindow::showSelection() {
  selectionBody_->refresh();
  // Shown with its rail mark while something is selected; the other panels stay as they are.
  const bool selected = controller_.hasSelection();
  selection_->setVisible(selected);
  if (QPushButton* entry = rail_->findChild<QPushButton*>("rail-selection")) {
    entry->setProperty("active", selected);
  }
  if (!selected && activePanel_ == QStringLiteral("selection")) activePanel_.clear();
}

void DesignerWindow::updateUndoButtons() {
  actions_->showUndoState(controller_.canUndo(), controller_.canRedo());
}

}  // namespace tindrel::ui
