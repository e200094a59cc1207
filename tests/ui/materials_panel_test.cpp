// The materials panel: the estimate and the lumber takeoff of the live design, refreshed by
// every rebuild, and their CSV export, which must equal what the command line prints.
#include "ui/materials/materials_panel.h"

#include <sys/resource.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>

#include "designer_window_test.h"
#include "engine/framing.h"
#include "materials/takeoff_text.h"
#include "ui/materials/lumber_takeoff_view.h"
#include "ui/workspace/floating_actions.h"
#include "ui/workspace/icon_button.h"

namespace tindrel::ui {
namespace {

class MaterialsPanelTest : public DesignerWindowTest {
 protected:
  MaterialsPanel& panel() { return *element<MaterialsPanel>("materials-panel"); }

  QByteArray commandLineCsv(const QStringList& extra = {},
                            const QString& command = QStringLiteral("estimate")) {
    QProcess cli;
    cli.start(QStringLiteral(TINDREL_EXECUTABLE), QStringList{command, "--format", "csv"} + extra);
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
  }

  // The live design as a file the command line reads.
  QString designFile(const QTemporaryDir& dir) {
    QFile design(dir.filePath("design.json"));
    EXPECT_TRUE(design.open(QIODevice::WriteOnly));
    design.write(QByteArray::fromStdString(record().dump()));
    return design.fileName();
  }

  // The plan's board lines as a screen reader reads them (unwrapped), without size headings.
  QStringList planLines() {
    QListWidget& plan = panel().lumber().plan();
    QStringList lines;
    for (int row = 0; row < plan.count(); ++row) {
      const QVariant whole = plan.item(row)->data(Qt::AccessibleTextRole);
      if (whole.isValid()) lines << whole.toString();
    }
    return lines;
  }

  // What the command line's takeoff lists as the cutting plan of the live design.
  QStringList expectedPlanLines() {
    const engine::FramingResult framing = engine::buildFraming(record());
    QStringList lines;
    for (const materials::SizeTakeoff& size : materials::makeTakeoff(framing.memberList).sizes) {
      if (!size.sold) continue;
      for (const std::string& line : materials::cuttingPlanLines(size)) {
        lines << QString::fromStdString(line);
      }
    }
    return lines;
  }

  static QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }
};

TEST_F(MaterialsPanelTest, OpensFromItsButtonWithTheEstimateGroupedAndTotalled) {
  open();
  QTest::mouseClick(actions().materials(), Qt::LeftButton);
  ASSERT_TRUE(panel().isVisible());
  EXPECT_EQ(window_->activePanel(), Panel::materials);
  EXPECT_EQ(panel().total().text(), QStringLiteral("Total  $1738.86"));

  QTableWidget& table = panel().table();
  QStringList headers;
  for (int c = 0; c < table.columnCount(); ++c) headers << table.horizontalHeaderItem(c)->text();
  EXPECT_EQ(headers, (QStringList{"Item", "Qty", "Unit", "Cost"}));
  QStringList groups;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (table.columnSpan(r, 0) == 4) groups << table.item(r, 0)->text();
  }
  EXPECT_EQ(groups, (QStringList{"LUMBER", "SHEETS", "ROOFING", "TRIM", "HARDWARE"}));

  // Same rules as the layers panel: a press on the picture closes it, Layers replaces it.
  QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_FALSE(panel().isVisible());
  QTest::mouseClick(actions().materials(), Qt::LeftButton);
  QTest::mouseClick(actions().layers(), Qt::LeftButton);
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(MaterialsPanelTest, EveryRebuildRefreshesIt) {
  open();
  setParam("WIDTH", 12);
  EXPECT_EQ(panel().total().text(),
            QStringLiteral("Total  $%1").arg(controller_->estimate().totalCost, 0, 'f', 2));
  EXPECT_NE(panel().total().text(), QStringLiteral("Total  $1738.86"));
}

TEST_F(MaterialsPanelTest, TheExportedFileIsTheCommandLinesCsvByteForByte) {
  open();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("materials.csv");
  ASSERT_TRUE(panel().exportCsv(path));
  EXPECT_EQ(contents(path), commandLineCsv());
  EXPECT_EQ(panel().status().text(), QStringLiteral("Saved materials.csv"));

  // The live design, not the defaults.
  setParam("DEPTH", 20);
  ASSERT_TRUE(panel().exportCsv(path));
  EXPECT_EQ(contents(path), commandLineCsv({designFile(dir)}));

  // On the Lumber tab, the takeoff's CSV.
  panel().tabs().setCurrentIndex(MaterialsPanel::kLumberTab);
  const QString lumber = dir.filePath("lumber.csv");
  ASSERT_TRUE(panel().exportCsv(lumber));
  EXPECT_EQ(contents(lumber), commandLineCsv({designFile(dir)}, QStringLiteral("takeoff")));
  EXPECT_EQ(panel().status().text(), QStringLiteral("Saved lumber.csv"));
}

TEST_F(MaterialsPanelTest, TheLumberTabListsEveryBoardAndFollowsEachRebuild) {
  open();
  QTest::mouseClick(actions().materials(), Qt::LeftButton);
  ASSERT_TRUE(panel().isVisible());
  QTabBar& tabs = panel().tabs();

  // Tabs as assistive technology sees them.
  QAccessibleInterface* tabList = QAccessible::queryAccessibleInterface(&tabs);
  ASSERT_NE(tabList, nullptr);
  EXPECT_EQ(tabList->role(), QAccessible::PageTabList);
  QStringList tabNames;
  for (int i = 0; i < tabList->childCount(); ++i) {  // the tabs, then the scroll buttons
    if (tabList->child(i)->role() == QAccessible::PageTab) {
      tabNames << tabList->child(i)->text(QAccessible::Name);
    }
  }
  EXPECT_EQ(tabNames, (QStringList{"Estimate", "Lumber", "Structure"}));

  // Reached from the keyboard: the arrow key moves to Lumber.
  EXPECT_NE(tabs.focusPolicy() & Qt::TabFocus, 0);
  tabs.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&tabs, Qt::Key_Right);
  ASSERT_EQ(tabs.currentIndex(), MaterialsPanel::kLumberTab);
  EXPECT_TRUE(panel().lumber().isVisible());
  EXPECT_FALSE(panel().table().isVisible());

  const QStringList defaults = planLines();
  EXPECT_EQ(defaults, expectedPlanLines());
  ASSERT_FALSE(defaults.isEmpty());
  EXPECT_TRUE(defaults.front().startsWith(QStringLiteral("16 ft 2x4 #1: ")))
      << defaults.front().toStdString();
  QTableWidget& shopping = panel().lumber().shoppingList();
  EXPECT_EQ(shopping.item(0, 0)->text(), QStringLiteral("2X4"));
  EXPECT_TRUE(panel().lumber().total().text().startsWith(QStringLiteral("Total  $")));
  EXPECT_TRUE(panel().lumber().notes().text().contains(QStringLiteral("4x6 skids")))
      << "the skids are longer than any 4x6 sold";

  // A parameter change rebuilds, and the tab shows the new design's plan.
  QTest::mouseClick(actions().materials(), Qt::LeftButton);
  setParam("WIDTH", 14);
  QTest::mouseClick(actions().materials(), Qt::LeftButton);
  ASSERT_TRUE(panel().lumber().isVisible());
  EXPECT_EQ(planLines(), expectedPlanLines());
  setParam("DEPTH", 10);
  EXPECT_EQ(planLines(), expectedPlanLines()) << "refreshed while shown";
  EXPECT_NE(planLines(), defaults);
}

TEST_F(MaterialsPanelTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
  open();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("materials.csv");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier export\n");
  }
  // The old file may not be replaced: an immutable file for root (whom permissions do not
  // stop), a folder without write permission for everyone else.
  const bool root = getuid() == 0;
  const auto lock = [&](bool on) {
    if (root) {
      return QProcess::execute("chattr", {on ? "+i" : "-i", path}) == 0;
    }
    return QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                 (on ? QFile::Permissions() : QFile::WriteOwner));
  };
  if (!lock(true)) GTEST_SKIP() << "this file system cannot make a file immutable";
  const bool written = panel().exportCsv(path);
  lock(false);

  EXPECT_FALSE(written);
  EXPECT_TRUE(panel().status().text().startsWith(QStringLiteral("Could not save ")))
      << panel().status().text().toStdString();
  EXPECT_EQ(contents(path), QByteArray("earlier export\n"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"materials.csv"})
      << "no temporary file is left behind";

  EXPECT_FALSE(panel().exportCsv(dir.filePath("missing/folder/materials.csv")));
  EXPECT_TRUE(panel().exportCsv(path)) << "a later export works again";
}

}  // namespace
}  // namespace tindrel::ui
