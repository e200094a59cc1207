// The designer's window on a real display (Xvfb in CI): its identity and a first picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "ui/design_session.h"
#include "ui/designer_window.h"
#include "ui/viewport_widget.h"

namespace tindrel::ui {
namespace {

class DesignerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
      GTEST_FAIL() << "window tests need a display: run them under xvfb-run";
    }
  }
};

TEST_F(DesignerWindowTest, OpensAsTindrelAt1400By900WithAMinimumOf900By600) {
  DesignSession session;
  DesignerWindow window(session);
  session.render();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  EXPECT_EQ(window.windowTitle(), QStringLiteral("Tindrel"));
  EXPECT_EQ(window.size(), QSize(1400, 900));
  EXPECT_EQ(window.minimumSize(), QSize(900, 600));

  auto* viewport = window.findChild<ViewportWidget*>("viewport");
  ASSERT_NE(viewport, nullptr);
  EXPECT_EQ(viewport->size(), window.size()) << "the 3D view fills the window";
  EXPECT_DOUBLE_EQ(session.camera().aspect, 1400.0 / 900.0);

  window.resize(400, 300);
  EXPECT_EQ(window.size(), QSize(900, 600)) << "the minimum size holds";
}

TEST_F(DesignerWindowTest, TheViewShowsTheShedAtItsCentre) {
  DesignSession session;
  DesignerWindow window(session);
  session.render();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);  // a few frames of the frame timer

  const QImage picture = window.viewport().grabFramebuffer();
  ASSERT_EQ(picture.size(), QSize(1400, 900) * window.viewport().devicePixelRatio());
  // The camera is aimed at the model's centre: the middle of the view is shed, not sky (the
  // sky is blue above all, the siding and roof are not).
  int shed = 0;
  const QPoint centre = picture.rect().center();
  for (int dy = -20; dy <= 20; dy += 10) {
    for (int dx = -20; dx <= 20; dx += 10) {
      const QColor c = picture.pixelColor(centre + QPoint(dx, dy));
      shed += c.blue() <= c.red() + 10;
    }
  }
  EXPECT_GE(shed, 20) << "centre colour " << picture.pixelColor(centre).name().toStdString();
}

TEST_F(DesignerWindowTest, AnInvalidStartupConfigKeepsTheDefaultsAndSaysSo) {
  DesignSession session;
  model::StartupParams params;
  params.config = "{not json";
  const auto warnings = session.applyStartup(params);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Failed to restore config from URL");
  EXPECT_EQ(session.currentConfig()["WIDTH"], 10);
  session.render();
  EXPECT_FALSE(session.meshes().empty());
}

}  // namespace
}  // namespace tindrel::ui
