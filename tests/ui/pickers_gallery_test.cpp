// Not run by default: opens every picker in a 1400 × 900 window in three arrangements, with
// popovers against each window edge, and saves each as a picture for a visual review:
//   xvfb-run -a -s "-screen 0 1400x900x24" build/release/tests/test_ui
//     --gtest_also_run_disabled_tests --gtest_filter='*PickersGallery*'
// The pictures go to $TINDREL_GALLERY_DIR (default /tmp) as pickers-1.png … pickers-3.png;
// with TINDREL_GALLERY_HOLD_MS set, each arrangement also stays on screen that long.
#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

#include "picker_host.h"
#include "ui/popovers/choice_picker.h"
#include "ui/popovers/color_picker.h"
#include "ui/popovers/picker_slot.h"
#include "ui/popovers/popover_frame.h"
#include "ui/popovers/ref_menu.h"
#include "ui/popovers/template_grid.h"
#include "ui/popovers/value_popover.h"

namespace tindrel::ui {
namespace {

class PickersGallery : public PickerHostTest {
 protected:
  void save(int index) {
    settle();
    const int hold = qEnvironmentVariableIntValue("TINDREL_GALLERY_HOLD_MS");
    if (hold > 0) QTest::qWait(hold);
    const QString dir = qEnvironmentVariable("TINDREL_GALLERY_DIR", QDir::tempPath());
    const QString path = dir + QStringLiteral("/pickers-%1.png").arg(index);
    EXPECT_TRUE(window_->grab().save(path)) << path.toStdString();
  }
};

TEST_F(PickersGallery, DISABLED_EveryPickerNearEveryEdge) {
  window_->resize(1400, 900);
  settle();
  document_.apply(model::Edit::set("SIDING_COLOR", "#2c3a4a"));
  document_.apply(model::Edit::set("TRIM_COLOR", "#ECE9E0"));

  // The picker panel as the workspace would host it, shown here for review.
  PopoverFrame panel("config-panel", "PICKER", true, window_.get());
  panel.setGeometry(12, 12, 320, 560);
  auto* siding = ChoicePicker::sidingPicker(document_, nullptr, &panel);
  auto* roof = ChoicePicker::roofPicker(document_, nullptr, &panel);
  auto* grid = new TemplateGrid("workshop", nullptr, &panel);
  for (QWidget* area : std::initializer_list<QWidget*>{siding, roof, grid}) {
    panel.body()->addWidget(area);
  }
  panel.body()->addStretch();
  panel.show();

  PickerSlot values(window_.get());
  ColorPickerSlot colors(window_.get());
  RefMenuSlot menus(window_.get());

  // 1: top and right edges.
  colors.openColorPicker("siding", record(), QRect(350, 12, 200, 24), nullptr);
  values.openParamPicker("WIDTH", record(), QRect(1360, 40, 30, 20), nullptr);
  menus.openRefMenu({{{"south", "Front wall", true, false},
                      {"door-1", "Door 1", false, true},
                      {"east", "Right wall", false, false}},
                     nullptr},
                    QRect(1370, 300, 24, 24));
  save(1);

  // 2: bottom and left edges.
  colors.openColorPicker("trim", record(), QRect(700, 860, 200, 24), nullptr);
  values.openAdHocPicker({.id = "door-width",
                          .label = "Door Width",
                          .unit = "\"",
                          .min = 24,
                          .max = 72,
                          .step = 2,
                          .value = 36,
                          .onInput = nullptr,
                          .onCommit = nullptr},
                         QRect(2, 850, 40, 20));
  menus.openRefMenu({{{"a", "Left end", false, false}, {"b", "Centre", true, false}}, nullptr},
                    QRect(1, 600, 24, 24));
  save(2);

  // 3: the shingle picker (no custom colour) and a centred popover without anchor.
  colors.openColorPicker("shingle", record(), QRect(360, 200, 200, 24), nullptr);
  values.openParamPicker("RIDGE_POSITION", record(), std::nullopt, nullptr);
  menus.close();
  save(3);
}

}  // namespace
}  // namespace tindrel::ui
