#pragma once
// Shared by the picker tests: a dark window the pickers open in and a real design document
// the pickers edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/usage_event_sink.h"
#include "model/catalog.h"
#include "presenters/picker_edits.h"
#include "slider_drag.h"
#include "ui/design/design_document.h"

namespace tindrel::ui {

class RecordedEvents : public analytics::UsageEventSink {
 public:
  void trackEvent(const std::string& event, const nlohmann::json& properties) override {
    events.emplace_back(event, properties);
  }
  std::vector<std::pair<std::string, nlohmann::json>> events;
};

class PickerHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
      GTEST_FAIL() << "window tests need a display: run them under xvfb-run";
    }
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("picker-host");
    window_->setStyleSheet("QWidget#picker-host { background: #0a1018; }");
    window_->resize(1000, 700);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  void TearDown() override {
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // What the customize panel does with a colour picker's choice.
  auto colorSetter(model::ColorKind kind) {
    return [this, kind](const std::string& hex) {
      if (auto edit = presenters::colorEdit(document_.record(), kind, hex)) {
        document_.apply(edit->toEdit());
      }
    };
  }
  const model::ShedConfig& record() const { return document_.record(); }

  // Lets closed popovers go, as the event loop would between two user actions.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  DesignDocument document_;
  std::unique_ptr<QWidget> window_;
  RecordedEvents events_;
};

}  // namespace tindrel::ui
