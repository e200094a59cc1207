// Saved designs and design files in the real window: the designs list under the name bar,
// switching, the write-back, Ctrl+S, and a file that cannot be used.
#include "ui/designs/designs_session.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <random>
#include <sstream>

#include "design_input.h"
#include "designer_window_test.h"
#include "model/catalog.h"
#include "model/design_file.h"
#include "model/recent_files.h"
#include "shell/design_file_writer.h"
#include "ui/customize/customize_panel_content.h"
#include "ui/designs/design_file_actions.h"
#include "ui/designs/designs_dropdown.h"
#include "ui/designs/name_bar.h"
#include "ui/workspace/app_modal.h"

namespace tindrel::ui {
namespace {

class DesignsSessionTest : public DesignerWindowTest {
 protected:
  void SetUp() override {
    DesignerWindowTest::SetUp();
    open();
    customize_ = new CustomizePanelContent(*window_, *controller_, store_);
    session_ = new DesignsSession(*window_, *controller_, store_, customize_->nameBar(),
                                  [this] { return random_(); });
    customize_->setDesignsManager(&session_->manager());
    files_ = new DesignFileActions(*window_, *controller_, store_, session_->manager(),
                                   [](const QString& path, QString& error) {
                                     std::ostringstream warnings;
                                     std::string message;
                                     auto record =
                                         app::loadDesignFile(path.toStdString(), message, warnings);
                                     error = QString::fromStdString(message);
                                     return record;
                                   });
    files_->setFileChooser([](bool, const QString&) { return QString(); });
  }

  // The visible rows of the designs list, each as its texts joined with "|".
  std::vector<QString> rows() const {
    std::vector<QString> out;
    for (QWidget* row : session_->dropdown().findChildren<QWidget*>("snb-row")) {
      if (row->isHidden()) continue;
      QString text;
      if (auto* field = row->findChild<QLineEdit*>()) text += field->text() + "|";
      for (auto* label : row->findChildren<QLabel*>()) text += label->text() + "|";
      out.push_back(text);
    }
    return out;
  }
  QAbstractButton* rowNamed(const QString& name) const {
    for (auto* row : session_->dropdown().findChildren<QAbstractButton*>("snb-row")) {
      if (!row->isHidden() && row->accessibleName().startsWith(name + ",")) return row;
    }
    return nullptr;
  }
  void clickChevron() {
    QTest::mouseClick(customize_->nameBar().chevron(), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QString modalText() const {
    QString text;
    for (auto* label : window_->appModal().dialog()->findChildren<QLabel*>()) {
      text += label->text() + "\n";
    }
    return text;
  }

  model::MemoryStore store_;
  std::mt19937_64 random_{7};
  CustomizePanelContent* customize_ = nullptr;
  DesignsSession* session_ = nullptr;
  DesignFileActions* files_ = nullptr;
  QTemporaryDir dir_;
};

TEST_F(DesignsSessionTest, TheListShowsSavedDesignsAndSwitchingRebuildsTheModel) {
  model::ShedConfig barn = model::DEFAULTS();
  barn["WIDTH"] = 12;
  barn["DEPTH"] = 20;
  barn["NAME"] = "Barn";
  session_->manager().library().add("Barn", barn);
  session_->manager().library().add("Potting shed", model::DEFAULTS());

  clickChevron();
  ASSERT_TRUE(session_->dropdown().isVisible());
  EXPECT_TRUE(customize_->nameBar().chevron()->isChecked());
  EXPECT_EQ(rows(), (std::vector<QString>{"10x16 Shed|10×16|current|", "Barn|12×20|",
                                          "Potting shed|10×16|"}));

  const auto revision = controller_->modelRevision();
  controller_->snapshot();
  QTest::mouseClick(rowNamed("Barn"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(session_->dropdown().isVisible());
  EXPECT_EQ(controller_->currentConfig(), barn);
  EXPECT_GT(controller_->modelRevision(), revision) << "the model is rebuilt";
  EXPECT_FALSE(controller_->canUndo()) << "a switched-to design starts with an empty history";
  EXPECT_EQ(customize_->nameBar().label()->text(), "Barn");
  const auto working = model::loadWorkingShed(store_);
  ASSERT_TRUE(working) << "the working shed was written before the switch";
  EXPECT_EQ(working->config, model::DEFAULTS());

  // An edit of the viewed design is marked, then written back a moment later.
  controller_->setParam("WALL_HEIGHT", 9);
  clickChevron();
  EXPECT_EQ(rows()[1], "Barn|12×20|current|●|") << "the dot marks unsaved changes";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return session_->manager().library().designs()[0].config["WALL_HEIGHT"] == 9; }, 3000));

  // The working shed's row brings the working shed back.
  clickChevron();
  clickChevron();
  QTest::mouseClick(rowNamed("10x16 Shed"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(controller_->currentConfig(), model::DEFAULTS());
  EXPECT_FALSE(session_->manager().activeDesignId());
}

TEST_F(DesignsSessionTest, NewShedKeepsTheDesignsItReplacesAndStartsOver) {
  // An edited working shed is kept under its name.
  controller_->setParam("DEPTH", 20);
  clickChevron();
  QTest::mouseClick(session_->dropdown().findChild<QAbstractButton*>("snb-new"), Qt::LeftButton);
  EXPECT_EQ(controller_->currentConfig(), model::DEFAULTS());

  // A named 12 × 20 design: saved under its name, with its last edits.
  NameBar& bar = customize_->nameBar();
  QTest::mouseClick(bar.label(), Qt::LeftButton);
  QTest::keyClicks(bar.field(), "Barn");
  QTest::keyClick(bar.field(), Qt::Key_Return);
  controller_->setParam("WIDTH", 12);
  controller_->setParam("DEPTH", 20);
  events_.events.clear();
  clickChevron();
  QTest::mouseClick(session_->dropdown().findChild<QAbstractButton*>("snb-new"), Qt::LeftButton);

  EXPECT_EQ(controller_->currentConfig(), model::DEFAULTS()) << "unnamed, 10 × 16";
  EXPECT_FALSE(controller_->canUndo());
  EXPECT_FALSE(session_->manager().activeDesignId());
  EXPECT_EQ(bar.label()->text(), "10x16 Shed");
  const auto designs = session_->manager().library().designs();
  ASSERT_EQ(designs.size(), 2u);
  EXPECT_EQ(designs[0].name, "10x20 Shed");
  EXPECT_EQ(designs[1].name, "Barn");
  EXPECT_EQ(designs[1].config["WIDTH"], 12);
  EXPECT_EQ(designs[1].config["DEPTH"], 20);
  EXPECT_EQ(events_.count("app_opened"), 1);
}

TEST_F(DesignsSessionTest, CtrlSWritesTheDesignsFileButNotFromATextField) {
  const QString path = dir_.filePath("shed.tindrel");
  ASSERT_EQ(shell::writeDesignFile(path, model::DEFAULTS()), std::nullopt);
  ASSERT_TRUE(files_->openPath(path));
  EXPECT_EQ(files_->currentFile(), path);

  controller_->setParam("WIDTH", 14);
  window_->viewport().setFocus();
  QTest::keyClick(&window_->viewport(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ((*model::readDesignFile(path.toStdString()).values)["WIDTH"], 14);

  controller_->setParam("WIDTH", 15);
  customize_->nameBar().editShedName();
  QTest::keyClick(customize_->nameBar().field(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ((*model::readDesignFile(path.toStdString()).values)["WIDTH"], 14);
}

TEST_F(DesignsSessionTest, EveryTemplateRoundTripsThroughAFile) {
  for (const model::Template& t : model::TEMPLATES()) {
    SCOPED_TRACE(std::string(t.id));
    controller_->applyTemplate(std::string(t.id));
    const model::ShedConfig saved = controller_->currentConfig();
    const QString path = dir_.filePath(QString::fromUtf8(t.id.data(), int(t.id.size())) +
                                       QStringLiteral(".tindrel"));
    ASSERT_TRUE(files_->savePath(path));
    controller_->postRestore(model::DEFAULTS());
    ASSERT_TRUE(files_->openPath(path));
    EXPECT_EQ(controller_->currentConfig(), saved);
  }
}

TEST_F(DesignsSessionTest, AnInvalidFileLeavesTheDesignAndSaysWhere) {
  controller_->setParam("WIDTH", 11);
  const model::ShedConfig before = controller_->currentConfig();
  const QString path = dir_.filePath("broken.tindrel");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"WIDTH\": 12,\n  oops}");
  file.close();

  EXPECT_FALSE(files_->openPath(path));
  EXPECT_EQ(controller_->currentConfig(), before);
  EXPECT_TRUE(session_->manager().library().designs().empty());
  EXPECT_TRUE(window_->appModal().isVisible());
  EXPECT_TRUE(modalText().contains(path + ": invalid JSON at line 2, column 3"))
      << modalText().toStdString();
}

TEST_F(DesignsSessionTest, ADroppedFileOpensAndRecentFilesShowWhatIsGone) {
  model::ShedConfig shed = model::DEFAULTS();
  shed["WIDTH"] = 9;
  const QString path = dir_.filePath("dropped.json");
  ASSERT_EQ(shell::writeDesignFile(path, shed), std::nullopt);

  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = window_->viewport().geometry().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &drop);
  EXPECT_EQ(controller_->currentConfig(), shed);
  ASSERT_EQ(session_->manager().library().designs().size(), 1u);
  EXPECT_EQ(session_->manager().library().designs()[0].name, "dropped");

  // A listed file that has gone stays in the list, disabled.
  QFile::remove(path);
  model::rememberRecentFile(store_, dir_.filePath("kept.tindrel").toStdString());
  ASSERT_EQ(shell::writeDesignFile(dir_.filePath("kept.tindrel"), shed), std::nullopt);
  clickChevron();
  std::vector<std::pair<QString, bool>> recent;
  for (auto* row : session_->dropdown().findChildren<QAbstractButton*>("snb-recent")) {
    if (!row->isHidden()) recent.emplace_back(row->text(), row->isEnabled());
  }
  EXPECT_EQ(recent, (std::vector<std::pair<QString, bool>>{{"kept.tindrel", true},
                                                           {"dropped.json", false}}));
}

}  // namespace
}  // namespace tindrel::ui
