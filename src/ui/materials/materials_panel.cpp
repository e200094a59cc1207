#include "ui/materials/materials_panel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "materials/estimate_text.h"
#include "materials/takeoff_text.h"
#include "ui/design/design_controller.h"
#include "ui/materials/lumber_takeoff_view.h"
#include "ui/materials/panel_table.h"
#include "ui/materials/structure_view.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

enum Column { kItem, kQty, kUnit, kCost };

// The body's side margins, the scroll bar and the list's own padding.
constexpr int kPlanLineWidth = MaterialsPanel::kWidth - 48;

struct TabExport {
  const char* dialogTitle;
  const char* fileName;
};
constexpr TabExport kExports[] = {{"Export materials", "materials.csv"},
                                  {"Export lumber takeoff", "lumber.csv"}};

}  // namespace

MaterialsPanel::MaterialsPanel(DesignController& controller, QWidget* parent)
    : FloatingPanel(QStringLiteral("materials-panel"), QStringLiteral("Materials"), kWidth, parent),
      controller_(controller) {
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("materials-tabs"));
  tabs_->setAccessibleName(QStringLiteral("Materials views"));
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(false);  // two short tabs always fit
  tabs_->setFont(theme::monoFont(12));
  tabs_->addTab(QStringLiteral("Estimate"));
  tabs_->addTab(QStringLiteral("Lumber"));
  tabs_->setTabToolTip(kEstimateTab, QStringLiteral("Every material, priced"));
  tabs_->setTabToolTip(kLumberTab, QStringLiteral("The boards to buy and how to cut them"));
  QHBoxLayout* tabRow = addFixedRow(RowPlace::aboveBody);
  tabRow->addWidget(tabs_);
  tabRow->addStretch(1);

  estimatePage_ = new QWidget(this);
  auto* estimateLayout = new QVBoxLayout(estimatePage_);
  estimateLayout->setContentsMargins(0, 0, 0, 0);
  estimateLayout->setSpacing(2);
  table_ = makePanelTable({QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Unit"),
                           QStringLiteral("Cost")},
                          estimatePage_);
  table_->setObjectName(QStringLiteral("materials-table"));
  table_->setAccessibleName(QStringLiteral("Materials estimate"));
  estimateLayout->addWidget(table_);
  total_ = new QLabel(estimatePage_);
  total_->setObjectName(QStringLiteral("materials-total"));
  total_->setFont(theme::monoFont(13, true));
  total_->setAlignment(Qt::AlignRight);
  estimateLayout->addSpacing(6);
  estimateLayout->addWidget(total_);
  bodyLayout()->addWidget(estimatePage_);

  lumber_ = new LumberTakeoffView(kPlanLineWidth, this);
  lumber_->hide();
  bodyLayout()->addWidget(lumber_);

  QHBoxLayout* actions = addFixedRow(RowPlace::belowBody);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("materials-status"));
  status_->setProperty("dim", true);
  status_->setWordWrap(true);
  status_->setFont(theme::sansFont(12));
  export_ = new QPushButton(QStringLiteral("Export CSV…"), this);
  export_->setObjectName(QStringLiteral("materials-export-btn"));
  export_->setProperty("panelAction", true);
  export_->setFont(theme::monoFont(12));
  export_->setCursor(Qt::PointingHandCursor);
  actions->addWidget(status_, 1);
  actions->addWidget(export_, 0, Qt::AlignRight | Qt::AlignTop);

  // The tabs come before the body they switch, then the export button.
  auto* body = findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  QWidget::setTabOrder(tabs_, body);
  QWidget::setTabOrder(body, export_);

  new StructureView(controller_, *this);  // its own tab, following the tab bar before showTab
  connect(tabs_, &QTabBar::currentChanged, this, &MaterialsPanel::showTab);
  connect(export_, &QPushButton::clicked, this, &MaterialsPanel::chooseFileAndExport);
  connect(&controller_, &DesignController::rebuilt, this, [this] {
    showEstimate();
    takeoff_.reset();
    lumberShown_ = false;
    if (isVisible() && tabs_->currentIndex() == kLumberTab) refreshLumber();
  });
  showEstimate();
  showTab(kEstimateTab);
}

void MaterialsPanel::showEvent(QShowEvent* event) {
  FloatingPanel::showEvent(event);
  if (tabs_->currentIndex() == kLumberTab && !lumberShown_) refreshLumber();
}

void MaterialsPanel::showTab(int tab) {
  estimatePage_->setVisible(tab == kEstimateTab);
  lumber_->setVisible(tab == kLumberTab);
  status_->clear();
  export_->setToolTip(tab == kLumberTab ? QStringLiteral("Save the lumber takeoff as CSV")
                                        : QStringLiteral("Save the estimate as CSV"));
  if (tab == kLumberTab && !lumberShown_) {
    refreshLumber();  // emits contentChanged()
  } else {
    emit contentChanged();
  }
}

void MaterialsPanel::showEstimate() {
  const materials::MaterialsEstimate& estimate = controller_.estimate();
  table_->setRowCount(0);
  const char* group = nullptr;
  for (const materials::EstimateRow& row : materials::estimateRows(estimate)) {
    if (group == nullptr || std::string(group) != row.group) {
      group = row.group;
      addGroupHeading(*table_, QString::fromUtf8(group).toUpper());
    }
    const int at = table_->rowCount();
    table_->insertRow(at);
    table_->setItem(at, kItem, panelCell(QString::fromStdString(row.shown.item), Qt::AlignLeft));
    table_->setItem(at, kQty,
                    panelCell(QString::fromStdString(row.shown.quantity), Qt::AlignRight));
    table_->setItem(at, kUnit, panelCell(priceText(row.unitCost), Qt::AlignRight));
    table_->setItem(at, kCost, panelCell(priceText(row.cost), Qt::AlignRight));
  }
  fitTableHeight(*table_);
  total_->setText(QStringLiteral("Total  ") + priceText(estimate.totalCost));
  // The body's layout holds the page's size from before: it asks again.
  estimatePage_->updateGeometry();
}

const materials::Takeoff& MaterialsPanel::takeoff() {
  if (!takeoff_) takeoff_ = materials::makeTakeoff(controller_.memberList());
  return *takeoff_;
}

void MaterialsPanel::refreshLumber() {
  lumber_->showTakeoff(takeoff());
  lumberShown_ = true;
  emit contentChanged();
}

std::string MaterialsPanel::shownCsv() {
  return tabs_->currentIndex() == kLumberTab ? materials::formatTakeoffCsv(takeoff())
                                             : materials::formatEstimateCsv(controller_.estimate());
}

bool MaterialsPanel::exportCsv(const QString& path) {
  const std::string csv = shownCsv();
  QSaveFile file(path);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
      file.commit();
  if (!written) {
    // A failed commit has already removed the temporary file; the target is untouched.
    status_->setText(QStringLiteral("Could not save %1: %2").arg(path, file.errorString()));
    return false;
  }
  status_->setText(QStringLiteral("Saved %1").arg(QFileInfo(path).fileName()));
  return true;
}

void MaterialsPanel::chooseFileAndExport() {
  const TabExport& shown = kExports[tabs_->currentIndex() == kLumberTab ? 1 : 0];
  const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(shown.dialogTitle),
                                                    QString::fromUtf8(shown.fileName),
                                                    QStringLiteral("CSV files (*.csv)"));
  if (!path.isEmpty()) exportCsv(path);
}

}  // namespace tindrel::ui
