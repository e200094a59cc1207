#pragma once
// Shared by the tests of single panel widgets: the widget shown in a plain window on the real
// display (Xvfb in CI), driven with real input events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace tindrel::ui {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
      GTEST_FAIL() << "widget tests need a display: run them under xvfb-run";
    }
    window_ = std::make_unique<QWidget>();
    window_->resize(360, 480);
    window_->setStyleSheet(QStringLiteral("background: #141e2c;"));
    new QVBoxLayout(window_.get());
  }

  // Puts the widget in the window, shows it and waits until it is on screen.
  template <typename W>
  W* show(W* widget) {
    window_->layout()->addWidget(widget);
    static_cast<QVBoxLayout*>(window_->layout())->addStretch(1);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return widget;
  }

  // Lets deferred deletions and zero-time timers run.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<QWidget> window_;
};

}  // namespace tindrel::ui
