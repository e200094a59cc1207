// The view draws while something moves or changes and stops drawing when nothing can.
#include <cstdint>
#include <functional>

#include "designer_window_test.h"

namespace tindrel::ui {
namespace {

class FrameLoopTest : public DesignerWindowTest {
 protected:
  // Waits for the loop to stop, then checks that no frame is drawn for a while.
  void expectIdle(const char* when) {
    ViewportWidget& view = window_->viewport();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.frameLoopRunning(); }, 30000))
        << "still drawing " << when;
    const auto drawn = view.framesDrawn();
    QTest::qWait(200);  // a dozen display refreshes
    EXPECT_EQ(view.framesDrawn(), drawn) << "frames drawn while idle " << when;
  }

  // Expects `change` to restart the loop and the loop to stop again once it has shown it.
  void expectWakes(const char* what, const std::function<void()>& change) {
    ViewportWidget& view = window_->viewport();
    const auto drawn = view.framesDrawn();
    change();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.framesDrawn() > drawn; }, 30000))
        << "no frame after " << what;
    settle();
    expectIdle(what);
  }
};

TEST_F(FrameLoopTest, AnIdleViewStopsDrawingAndAnyChangeWakesIt) {
  open();
  expectIdle("after start");

  expectWakes("a drag",
              [&] { drag(Qt::LeftButton, Qt::NoModifier, viewCentre(), QPoint(30, 10)); });
  expectWakes("a rebuild", [&] {
    controller_->currentConfig()["WIDTH"] = 12;
    controller_->render();
  });
  expectWakes("a hidden layer", [&] { controller_->toggleLayer("roof"); });
  expectWakes("a resize", [&] { window_->resize(1000, 700); });
}

// Told that full frames are slow, the view draws cheap frames while the camera glides and
// one full frame once it has settled, however fast this machine really draws.
TEST_F(FrameLoopTest, TheFrameAfterAGlideIsFullQuality) {
  open();
  expectIdle("after start");
  ViewportWidget& view = window_->viewport();
  view.adaptiveQuality().recordFrame(gl::FrameQuality::full(), 500);

  bool cheapWhileGliding = false;
  std::uint64_t presented = 0;
  const auto drawnBefore = view.framesDrawn();
  const auto connection = QObject::connect(&view, &ViewportWidget::framePresented, [&] {
    ++presented;
    if (!controller_->controls().settled() && !view.lastFrameQuality().isFull()) {
      cheapWhileGliding = true;
    }
  });
  drag(Qt::LeftButton, Qt::NoModifier, viewCentre(), QPoint(120, 30));
  expectIdle("after the glide");
  QObject::disconnect(connection);

  EXPECT_TRUE(cheapWhileGliding);
  // Pictures are drawn one at a time: none is replaced before it has been on screen.
  EXPECT_EQ(presented, view.framesDrawn() - drawnBefore);
  EXPECT_TRUE(controller_->controls().settled());
  EXPECT_TRUE(view.lastFrameQuality().isFull());
}

}  // namespace
}  // namespace tindrel::ui
