// The materials panel: the estimate of the live design, refreshed by every rebuild, and its
// CSV export, which must equal what the command line prints.
#include "ui/materials_panel.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>

#include "designer_window_test.h"
#include "ui/floating_actions.h"
#include "ui/icon_button.h"

namespace tindrel::ui {
namespace {

class MaterialsPanelTest : public DesignerWindowTest {
 protected:
  MaterialsPanel& panel() { return window_->materialsPanel(); }

  QByteArray commandLineCsv(const QStringList& extra = {}) {
    QProcess cli;
    cli.start(QStringLiteral(TINDREL_EXECUTABLE),
              QStringList{"estimate", "--format", "csv"} + extra);
    EXPECT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    return cli.readAllStandardOutput();
  }

  static QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }
};

TEST_F(MaterialsPanelTest, OpensFromItsButtonWithTheEstimateGroupedAndTotalled) {
  open();
  QTest::mouseClick(window_->floatingActions().materials(), Qt::LeftButton);
  ASSERT_TRUE(panel().isVisible());
  EXPECT_EQ(window_->activePanel(), QStringLiteral("materials"));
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
  QTest::mouseClick(&window_->viewport(), Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_FALSE(panel().isVisible());
  QTest::mouseClick(window_->floatingActions().materials(), Qt::LeftButton);
  QTest::mouseClick(window_->floatingActions().layers(), Qt::LeftButton);
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(MaterialsPanelTest, EveryRebuildRefreshesIt) {
  open();
  controller_->setParam("WIDTH", 12);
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
  controller_->setParam("DEPTH", 20);
  ASSERT_TRUE(panel().exportCsv(path));
  QFile design(dir.filePath("design.json"));
  ASSERT_TRUE(design.open(QIODevice::WriteOnly));
  design.write(QByteArray::fromStdString(controller_->currentConfig().dump()));
  design.close();
  EXPECT_EQ(contents(path), commandLineCsv({design.fileName()}));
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
