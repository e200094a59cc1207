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
#include <sstream>

#include "design_input.h"
#include "designer_window_test.h"
#include "model/catalog.h"
#include "model/design_file.h"
#include "model/recent_files.h"
#include "shell/design_file_writer.h"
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
    session_ = window_->findChild<DesignsSession*>();
    files_ = window_->findChild<DesignFileActions*>();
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
  NameBar& nameBar() { return *element<NameBar>("shed-name-bar"); }
  void clickChevron() {
    QTest::mouseClick(nameBar().chevron(), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  AppModal& modal() { return *element<AppModal>("app-modal-overlay"); }
  QString modalText() {
    QString text;
    for (auto* label : modal().dialog()->findChildren<QLabel*>()) text += label->text() + "\n";
    return text;
  }
  void set(const char* key, double value) { document().apply(model::Edit::set(key, value)); }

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
  EXPECT_TRUE(nameBar().chevron()->isChecked());
  EXPECT_EQ(rows(), (std::vector<QString>{"10x16 Shed|10×16|current|", "Barn|12×20|",
                                          "Potting shed|10×16|"}));

  const auto revision = controller_->modelRevision();
  set("ROOF_PITCH", 6);  // two steps that end where they began
  set("ROOF_PITCH", 5);
  QTest::mouseClick(rowNamed("Barn"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(session_->dropdown().isVisible());
  EXPECT_EQ(record(), barn);
  EXPECT_GT(controller_->modelRevision(), revision) << "the model is rebuilt";
  EXPECT_FALSE(document().canUndo()) << "a switched-to design starts with an empty history";
  EXPECT_EQ(nameBar().label()->text(), "Barn");
  const auto working = model::loadWorkingShed(store_);
  ASSERT_TRUE(working) << "the working shed was written before the switch";
  EXPECT_EQ(working->config, model::DEFAULTS());

  // An edit of the viewed design is marked, then written back a moment later.
  set("WALL_HEIGHT", 9);
  clickChevron();
  EXPECT_EQ(rows()[1], "Barn|12×20|current|●|") << "the dot marks unsaved changes";
  clock_.advance(DesignsSession::kSaveBackMs);
  EXPECT_EQ(session_->manager().library().designs()[0].config["WALL_HEIGHT"], 9);

  // The working shed's row brings the working shed back.
  clickChevron();
  clickChevron();
  QTest::mouseClick(rowNamed("10x16 Shed"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(record(), model::DEFAULTS());
  EXPECT_FALSE(session_->manager().activeDesignId());
}

TEST_F(DesignsSessionTest, NewShedKeepsTheDesignsItReplacesAndStartsOver) {
  // An edited working shed is kept under its name.
  set("DEPTH", 20);
  clickChevron();
  QTest::mouseClick(session_->dropdown().findChild<QAbstractButton*>("snb-new"), Qt::LeftButton);
  EXPECT_EQ(record(), model::DEFAULTS());

  // A named 12 × 20 design: saved under its name, with its last edits.
  NameBar& bar = nameBar();
  QTest::mouseClick(bar.label(), Qt::LeftButton);
  QTest::keyClicks(bar.field(), "Barn");
  QTest::keyClick(bar.field(), Qt::Key_Return);
  set("WIDTH", 12);
  set("DEPTH", 20);
  events_.events.clear();
  clickChevron();
  QTest::mouseClick(session_->dropdown().findChild<QAbstractButton*>("snb-new"), Qt::LeftButton);

  EXPECT_EQ(record(), model::DEFAULTS()) << "unnamed, 10 × 16";
  EXPECT_FALSE(document().canUndo());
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

  set("WIDTH", 14);
  view().setFocus();
  QTest::keyClick(&view(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ((*model::readDesignFile(path.toStdString()).values)["WIDTH"], 14);

  set("WIDTH", 15);
  nameBar().editShedName();
  QTest::keyClick(nameBar().field(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ((*model::readDesignFile(path.toStdString()).values)["WIDTH"], 14);
}

TEST_F(DesignsSessionTest, EveryTemplateRoundTripsThroughAFile) {
  for (const model::Template& t : model::TEMPLATES()) {
    SCOPED_TRACE(std::string(t.id));
    document().applyTemplate(std::string(t.id));
    const model::ShedConfig saved = record();
    const QString path = dir_.filePath(QString::fromUtf8(t.id.data(), int(t.id.size())) +
                                       QStringLiteral(".tindrel"));
    ASSERT_TRUE(files_->savePath(path));
    document().load(model::DEFAULTS());
    ASSERT_TRUE(files_->openPath(path));
    EXPECT_EQ(record(), saved);
  }
}

TEST_F(DesignsSessionTest, AnInvalidFileLeavesTheDesignAndSaysWhere) {
  set("WIDTH", 11);
  const model::ShedConfig before = record();
  const QString path = dir_.filePath("broken.tindrel");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"WIDTH\": 12,\n  oops}");
  file.close();

  EXPECT_FALSE(files_->openPath(path));
  EXPECT_EQ(record(), before);
  EXPECT_TRUE(session_->manager().library().designs().empty());
  EXPECT_TRUE(modal().isVisible());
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
  const QPoint at = view().geometry().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &drop);
  EXPECT_EQ(record(), shed);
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
