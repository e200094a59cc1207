#pragma once
// Shared by the window tests: a designer window on the real display (Xvfb in CI) with its
// controller, and the user's gestures as Qt delivers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QtGlobal>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "recording_event_sink.h"
#include "ui/design/design_controller.h"
#include "ui/view/viewport_widget.h"
#include "ui/workspace/designer_window.h"

namespace tindrel::ui {

class DesignerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
      GTEST_FAIL() << "window tests need a display: run them under xvfb-run";
    }
  }

  // The designer as the program starts it: window, start-up parameters and first rebuild,
  // shown on screen.
  void open(const model::StartupParams& params = {}) {
    window_.reset();  // the view refers to the controller: it goes first
    events_.events.clear();
    controller_ = std::make_unique<DesignController>(events_);
    window_ = std::make_unique<DesignerWindow>(*controller_);
    controller_->start(params);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Runs frames of the view's loop until damping has spent every pending motion. The ticks
  // are run here rather than waited for, because a software-rendered display draws far
  // slower than the screen refreshes and a quarter turn takes over a hundred frames.
  void settle() {
    constexpr int kMostFrames = 1000;
    for (int frame = 0; frame < kMostFrames && !controller_->controls().settled(); ++frame) {
      window_->viewport().advanceFrame();
    }
    EXPECT_TRUE(controller_->controls().settled()) << "the camera is still moving";
  }

  // A drag in ten steps, as a hand would make it, with the modifiers held throughout.
  void drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint by) {
    ViewportWidget& view = window_->viewport();
    QTest::mousePress(&view, button, modifiers, from);
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
      const QPointF at = from + QPointF(by) * step / kSteps;
      QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, button,
                       modifiers);
      QApplication::sendEvent(&view, &move);
    }
    QTest::mouseRelease(&view, button, modifiers, from + by);
  }

  QPoint viewCentre() { return window_->viewport().rect().center(); }

  scene::Camera& camera() { return controller_->camera(); }
  scene::Vec3 offset() { return camera().position - camera().target; }
  double distance() { return scene::length(offset()); }

  RecordingEventSink events_;
  std::unique_ptr<DesignController> controller_;
  std::unique_ptr<DesignerWindow> window_;
};

// Collects every warning logged while it lives.
class CapturedWarnings {
 public:
  CapturedWarnings() {
    lines().clear();
    previous_ =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
          if (type == QtWarningMsg) lines().push_back(text.toStdString());
        });
  }
  ~CapturedWarnings() { qInstallMessageHandler(previous_); }
  CapturedWarnings(const CapturedWarnings&) = delete;
  CapturedWarnings& operator=(const CapturedWarnings&) = delete;

  static std::vector<std::string>& lines() {
    static std::vector<std::string> captured;
    return captured;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

inline void expectNear(const scene::Vec3& actual, const scene::Vec3& expected, double tolerance,
                       const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace tindrel::ui
