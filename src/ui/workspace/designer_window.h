#pragma once
// The designer's one window: "Tindrel", 1400 × 900, at least 900 × 600. The 3D view fills it
// and everything else floats over it: the customize panel along the left edge (or the floating
// Customize button in its place), the layers, materials, selection and picker panels, the
// action buttons, the view-mode toggle, the dimension read-out, the help popover and the
// modal question. The window places and stacks them, and owns the rules that open, close and
// dismiss them; what the panels show comes from the controller.
//
// Panel keys: "specs" (customize panel), "view" (layers), "selection", "config" (pickers),
// "materials".
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "ui/view/viewport_widget.h"

class QLabel;
class QPushButton;

namespace tindrel::ui {

class AppModal;
class DesignController;
class FloatingActions;
class FloatingPanel;
class FocusOutline;
class HelpPopover;
class LayersPanel;
class MaterialsPanel;
class ParameterEdits;
class PickerPanelContent;
class PickerSlot;
class RefMenuSlot;
class SelectionKeys;
class SelectionPanel;
class SelectionPanelBody;
class SpecsPanel;
class ViewModeToggle;
class WorkspaceEventFilter;

class DesignerWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kWidth = 1400;
  static constexpr int kHeight = 900;
  static constexpr int kMinimumWidth = 900;
  static constexpr int kMinimumHeight = 600;

  explicit DesignerWindow(DesignController& controller, QWidget* parent = nullptr);
  ~DesignerWindow() override;

  // ---- Where other pieces plug in ------------------------------------------------------
  ViewportWidget& viewport() { return viewport_; }
  WorkspaceEventFilter& workspaceEvents() { return *events_; }
  SpecsPanel& specsPanel() { return *specs_; }  // nameBarSlot(), contentLayout()
  SelectionPanel& selectionPanel() { return *selection_; }
  SelectionPanelBody& selectionPanelBody() { return *selectionBody_; }
  FloatingPanel& configPanel() { return *config_; }
  PickerPanelContent& pickerPanelContent() { return *pickerContent_; }
  LayersPanel& layersPanel() { return *layers_; }
  MaterialsPanel& materialsPanel() { return *materials_; }
  QLabel& dimsOverlay() { return *dims_; }  // its text is the customize panel's to set
  FloatingActions& floatingActions() { return *actions_; }
  AppModal& appModal() { return *modal_; }
  // The one value popover (parameter or ad-hoc) and the one reference menu, shared by the
  // customize and selection panels; both float over the workspace, under the modal dialog.
  PickerSlot& pickerSlot() { return *pickerSlot_; }
  RefMenuSlot& refMenuSlot() { return *refMenu_; }
  // The one path by which shed-wide numbers change, with its fit check.
  ParameterEdits& parameterEdits() { return *parameterEdits_; }
  // Null until showHelp() first runs.
  HelpPopover* helpPopover() { return help_; }

  // ---- Panels --------------------------------------------------------------------------
  // Opens or closes one floating panel; at most one is open at a time. "specs" toggles the
  // customize panel; an unknown key does nothing.
  void toggleRailPanel(const QString& key);
  // "specs" toggles the customize panel, "view" does nothing, others flip their pin flag.
  void togglePin(const QString& key);
  bool isPinned(const QString& key) const { return pinned_.value(key, false); }
  // The key of the panel opened last through toggleRailPanel, empty for none.
  const QString& activePanel() const { return activePanel_; }
  // Shows the customize panel (hiding the floating Customize button) or the reverse, then
  // re-runs the view's resize handling, which re-centres the picture beside the panel.
  void setCustomizeExpanded(bool expanded);
  void toggleCustomize() { setCustomizeExpanded(!customizeExpanded_); }
  bool customizeExpanded() const { return customizeExpanded_; }
  // Expanded in landscape, collapsed in portrait. Runs at start and whenever the window
  // turns between the two.
  void applyCustomizeOrientationDefault();
  // Clears the selection if there is one.
  void dismissSelectionIfOpen();
  // Shows the help popover, or hides it when shown. Made on first use.
  void showHelp();
  // Switches between "envelope" and "framing" from the toggle's own state.
  void toggleViewMode();
  const QString& currentViewMode() const { return currentViewMode_; }
  // Asks a question in the modal dialog; returns at once, `answer` gets yes or no later.
  // Empty labels read "OK" and "Cancel". A second question replaces the first.
  void showAppModal(const QString& title, const QString& body, const QString& okLabel,
                    const QString& cancelLabel, std::function<void(bool)> answer);

 signals:
  // A press on the 3D picture after the window has closed what such a press closes. Popovers
  // of other pieces (colour picker, designs list) connect their own closing here.
  void outsidePressed();
  void customizeExpandedChanged(bool expanded);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct RailPanel {
    QString key;
    QWidget* panel;
    QPushButton* railButton;  // null for a panel without one
  };

  void buildRail();
  void layoutOverlays();
  void onPress(QWidget* target);
  void closeOnOutsidePress();
  void updateUndoButtons();
  void restack();
  void showSelection();

  DesignController& controller_;
  // A member rather than a heap child: it is destroyed before the window and leaves the
  // window's children as it goes, so nothing deletes it twice.
  ViewportWidget viewport_;
  WorkspaceEventFilter* events_;
  QWidget* workspace_;
  QWidget* rail_;
  SpecsPanel* specs_;
  QPushButton* customizeButton_;
  LayersPanel* layers_;
  MaterialsPanel* materials_;
  SelectionPanel* selection_;
  SelectionPanelBody* selectionBody_;
  SelectionKeys* selectionKeys_;
  FloatingPanel* config_;
  FloatingActions* actions_;
  ViewModeToggle* viewMode_;
  QLabel* dims_;
  HelpPopover* help_ = nullptr;
  AppModal* modal_;
  FocusOutline* focusOutline_;
  std::unique_ptr<PickerSlot> pickerSlot_;
  std::unique_ptr<RefMenuSlot> refMenu_;
  ParameterEdits* parameterEdits_;
  PickerPanelContent* pickerContent_;
  std::vector<RailPanel> railPanels_;

  bool customizeExpanded_ = false;
  QString activePanel_;
  QHash<QString, bool> pinned_;
  QString currentViewMode_ = QStringLiteral("envelope");
  bool landscape_ = true;
};

}  // namespace tindrel::ui
