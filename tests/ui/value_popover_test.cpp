// The parameter and ad-hoc value popovers in their shared slot: toggling, placement, the
// outside-press rule, slider steps and keys, and how their releases shape the undo history.
#include "ui/popovers/value_popover.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "picker_host.h"
#include "ui/popovers/picker_slot.h"

namespace tindrel::ui {
namespace {

// The workspace's application-wide filter as far as the value popovers are concerned: every
// pointer-down first goes to the outside-press rule, and a release ends the open undo batch
// unless the popover keeps it.
class WorkspacePressFilter : public QObject {
 public:
  WorkspacePressFilter(PickerSlot& slot, DesignDocument& document)
      : slot_(slot), document_(document) {
    qApp->installEventFilter(this);
  }
  ~WorkspacePressFilter() override { qApp->removeEventFilter(this); }

  // Acts once per pointer event, at the first widget that receives it (a press a widget
  // ignores travels on to its parents as the same event).
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->timestamp() == lastTimestamp_ && type == lastType_) return false;
    lastTimestamp_ = mouse->timestamp();
    lastType_ = type;
    const auto* target = static_cast<QWidget*>(watched);
    if (type == QEvent::MouseButtonPress) {
      slot_.closeOnOutsidePress(target);
    } else if (slot_.releaseEndsBatch(target)) {
      slot_.flushInput();  // the drag's last value belongs to the drag's step
      document_.endDrag();
    }
    return false;
  }

 private:
  PickerSlot& slot_;
  DesignDocument& document_;
  quint64 lastTimestamp_ = 0;
  QEvent::Type lastType_ = QEvent::None;
};

class ValuePopoverTest : public PickerHostTest {
 protected:
  void SetUp() override {
    PickerHostTest::SetUp();
    slot_ = std::make_unique<PickerSlot>(window_.get());
    filter_ = std::make_unique<WorkspacePressFilter>(*slot_, document_);
    QObject::connect(&document_, &DesignDocument::changed, [this] { ++changes_; });
  }
  void TearDown() override {
    filter_.reset();
    slot_.reset();
    PickerHostTest::TearDown();
  }

  // updateParam as the customize panel calls it: a batch per drag, the value stored.
  void updateParam(const std::string& key, double value) {
    document_.apply(model::Edit::set(key, value, model::UndoJoin::sameDrag));
  }
  const model::UndoHistory& history() const { return document_.history(); }

  // A boxed value of the summary: marked so presses on it do not close the popover, and
  // opening the parameter popover for its key when clicked.
  QPushButton* boxedValue(const std::string& key, QPoint at) {
    auto* box = new QPushButton(QString::fromStdString(key), window_.get());
    box->setProperty(kBoxedValueProperty, true);
    box->setGeometry(QRect(at, QSize(60, 22)));
    box->show();
    QObject::connect(box, &QPushButton::clicked, box, [this, box, key] {
      slot_->openParamPicker(key, record(), anchorRect(box, window_.get()),
                             [this](const std::string& k, double v) { updateParam(k, v); });
    });
    return box;
  }

  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    settle();
  }

  std::unique_ptr<PickerSlot> slot_;
  std::unique_ptr<WorkspacePressFilter> filter_;
  int changes_ = 0;
};

TEST_F(ValuePopoverTest, BoxedValuesShareOneToggledSlot) {
  QPushButton* width = boxedValue("WIDTH", {40, 40});
  QPushButton* depth = boxedValue("DEPTH", {120, 40});

  click(width);
  ASSERT_TRUE(slot_->isOpen());
  EXPECT_EQ(slot_->openId(), "WIDTH");
  ValuePopover* popover = window_->findChild<ValuePopover*>("param-picker-popover");
  ASSERT_NE(popover, nullptr);
  EXPECT_EQ(popover->titleLabel()->text(), "Width");
  EXPECT_EQ(popover->valueText(), "10ft");
  EXPECT_EQ(popover->minText(), "4ft");
  EXPECT_EQ(popover->maxText(), "24ft");

  click(width);  // the same value again closes it
  EXPECT_FALSE(slot_->isOpen());
  EXPECT_EQ(window_->findChildren<ValuePopover*>().size(), 0);

  click(width);
  click(depth);  // the press on another boxed value leaves it to that value's click
  EXPECT_EQ(slot_->openId(), "DEPTH");
  EXPECT_EQ(window_->findChildren<ValuePopover*>().size(), 1);
  EXPECT_EQ(slot_->popover()->valueText(), "16ft");

  QTest::mouseClick(slot_->popover(), Qt::LeftButton, {}, {5, 5});  // on the popover: stays
  settle();
  EXPECT_TRUE(slot_->isOpen());
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, {500, 600});  // elsewhere: closes
  settle();
  EXPECT_FALSE(slot_->isOpen());

  click(width);
  click(slot_->popover()->closeButton());
  EXPECT_FALSE(slot_->isOpen());
}

TEST_F(ValuePopoverTest, UnknownKeyOpensNothingAndAbsentKeyShowsTheMinimum) {
  slot_->openParamPicker("SIDING", record(), std::nullopt, nullptr);
  EXPECT_FALSE(slot_->isOpen());
  document_.apply(model::Edit::apply([](model::ShedConfig& r, const model::TakeUndoStep&) {
    return r.erase("OVERHANG_EAVE") > 0;
  }));
  slot_->openParamPicker("OVERHANG_EAVE", record(), std::nullopt, nullptr);
  ASSERT_TRUE(slot_->isOpen());
  EXPECT_EQ(slot_->popover()->valueText(), "0ft");
  EXPECT_EQ(slot_->popover()->maxText(), "2ft");
}

TEST_F(ValuePopoverTest, PlacementNearTheWindowEdges) {
  struct Case {
    const char* what;
    QRect anchor;
    bool above;
    int x;
  };
  const Case cases[] = {
      {"near the right edge", {960, 100, 30, 20}, false, 732},
      {"50 above the bottom", {300, 630, 60, 20}, true, 300},
      {"near the left edge", {2, 300, 30, 20}, false, 8},
  };
  for (const Case& c : cases) {
    slot_->openParamPicker("WIDTH", record(), c.anchor, nullptr);
    ValuePopover* popover = slot_->popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->x(), c.x) << c.what;
    EXPECT_EQ(popover->width(), 260) << c.what;
    if (c.above) {
      EXPECT_EQ(popover->geometry().bottom() + 1, c.anchor.top() - 6) << c.what;
    } else {
      EXPECT_EQ(popover->y(), c.anchor.bottom() + 1 + 6) << c.what;
    }
    slot_->close();
    settle();
  }
  slot_->openParamPicker("WIDTH", record(), std::nullopt, nullptr);
  EXPECT_EQ(slot_->popover()->geometry().center().x(), 500 - 1);  // centred without an anchor
}

TEST_F(ValuePopoverTest, ParameterDragIsOneUndoStepBackToTheValueBeforeIt) {
  click(boxedValue("WIDTH", {40, 40}));
  StepSlider* slider = slot_->popover()->slider();
  dragSlider(slider, 0, 20);  // 4 ft to 24 ft through every value
  EXPECT_EQ(record()["WIDTH"], 24);
  EXPECT_EQ(slot_->popover()->valueText(), "24ft");
  EXPECT_EQ(changes_, 1) << "twenty movements faster than a rebuild: only the latest is built";
  EXPECT_FALSE(history().batchOpen());  // the release on the slider reached the workspace
  EXPECT_EQ(history().undoDepth(), 1u);

  dragSlider(slider, 20, 14);  // a second drag is a second step
  EXPECT_EQ(record()["WIDTH"], 18);
  EXPECT_EQ(history().undoDepth(), 2u);
  ASSERT_TRUE(document_.undo());
  EXPECT_EQ(record()["WIDTH"], 24);
  ASSERT_TRUE(document_.undo());
  EXPECT_EQ(record()["WIDTH"], 10);
}

TEST_F(ValuePopoverTest, KeysMoveTheSliderInCatalogueSteps) {
  std::vector<double> reported;
  slot_->openParamPicker("WIDTH", record(), std::nullopt,
                         [&](const std::string&, double v) { reported.push_back(v); });
  StepSlider* slider = slot_->popover()->slider();
  slider->setFocus();
  struct Step {
    Qt::Key key;
    double width;
  };
  const Step steps[] = {{Qt::Key_Right, 11},  {Qt::Key_Left, 10},     {Qt::Key_Up, 11},
                        {Qt::Key_PageUp, 13}, {Qt::Key_PageDown, 11}, {Qt::Key_End, 24},
                        {Qt::Key_Home, 4}};
  for (const Step& s : steps) {
    QTest::keyClick(slider, s.key);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), s.width) << QTest::toString(s.key);
    EXPECT_EQ(slot_->popover()->valueText(), QString::number(s.width) + "ft");
  }
  EXPECT_EQ(reported.size(), std::size(steps));

  // Steps of a quarter foot land on quarters, never on binary noise.
  slot_->openParamPicker("OVERHANG_RAKE", record(), std::nullopt,
                         [&](const std::string&, double v) { reported.push_back(v); });
  slot_->popover()->slider()->setFocus();
  QTest::keyClick(slot_->popover()->slider(), Qt::Key_Right);
  EXPECT_EQ(reported.back(), 0.75);
  EXPECT_EQ(slot_->popover()->valueText(), "0.75ft");
}

TEST_F(ValuePopoverTest, AdHocPopoverCommitsOncePerReleaseAndKeepsItsBatchOpen) {
  std::vector<double> inputs;
  std::vector<double> commits;
  AdHocPickerSpec described{.id = "door-width",
                            .label = "Door Width",
                            .unit = "\"",
                            .min = 24,
                            .max = 72,
                            .step = 2,
                            .value = 36,
                            .onInput =
                                [&](double v) {
                                  inputs.push_back(v);
                                  document_.apply(model::Edit::apply(
                                      [v](model::ShedConfig& r, const model::TakeUndoStep& take) {
                                        take(model::UndoJoin::sameDrag);
                                        r["DOORS"][0]["width"] = v;
                                        return true;
                                      }));
                                },
                            .onCommit = [&](double v) { commits.push_back(v); }};
  slot_->openAdHocPicker(described, QRect(100, 100, 60, 20));
  settle();
  ValuePopover* popover = slot_->popover();
  ASSERT_NE(popover, nullptr);
  EXPECT_EQ(popover->objectName(), "param-picker-popover");
  EXPECT_EQ(popover->minText(), "24\"");
  EXPECT_EQ(popover->maxText(), "72\"");
  EXPECT_EQ(popover->valueText(), "36\"");

  dragSlider(popover->slider(), 6, 12);  // 36 → 48 in 2-inch steps
  EXPECT_EQ(commits, std::vector<double>{48});
  EXPECT_EQ(inputs, std::vector<double>{48}) << "movements coalesced to the latest";
  EXPECT_TRUE(history().batchOpen());  // the release stayed inside the popover
  dragSlider(popover->slider(), 12, 2);
  EXPECT_EQ(commits, (std::vector<double>{48, 28}));
  EXPECT_EQ(record()["DOORS"][0]["width"], 28);
  EXPECT_EQ(history().undoDepth(), 1u);  // both drags are one step

  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, {600, 600});  // closes it, ends the batch
  settle();
  EXPECT_FALSE(slot_->isOpen());
  EXPECT_FALSE(history().batchOpen());
  ASSERT_TRUE(document_.undo());
  EXPECT_EQ(record()["DOORS"][0]["width"], 36);

  // The same id toggles; an ad-hoc id never closes a parameter popover of the same name.
  slot_->openAdHocPicker(described, std::nullopt);
  slot_->openAdHocPicker(described, std::nullopt);
  EXPECT_FALSE(slot_->isOpen());
  slot_->openParamPicker("WIDTH", record(), std::nullopt, nullptr);
  AdHocPickerSpec sameName;
  sameName.id = "WIDTH";
  sameName.max = 1;
  slot_->openAdHocPicker(sameName, std::nullopt);
  EXPECT_TRUE(slot_->isOpen());
  EXPECT_TRUE(slot_->isAdHoc());
}

}  // namespace
}  // namespace tindrel::ui
