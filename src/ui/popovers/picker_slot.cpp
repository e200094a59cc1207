#include "ui/popovers/picker_slot.h"

#include "model/catalog.h"
#include "presenters/popover_placement.h"
#include "presenters/shown_value.h"
#include "ui/popovers/value_popover.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/workspace_event_filter.h"

namespace tindrel::ui {

namespace {

// The two popovers keep their ids apart, so an ad-hoc id never closes a parameter popover.
constexpr char kParamPrefix[] = "param:";
constexpr char kAdHocPrefix[] = "adhoc:";

}  // namespace

PickerSlot::PickerSlot(QWidget* window) : slot_(window, kBoxedValueProperty) {}

void PickerSlot::openParamPicker(
    std::string_view key, const model::ShedConfig& record, std::optional<QRect> anchor,
    std::function<void(const std::string& key, double value)> updateParam) {
  const model::ParamMeta* meta = model::findParamMeta(key);
  if (meta == nullptr) return;
  const QString id = kParamPrefix + qs(key);
  if (toggledClosed(id)) return;

  const double value = presenters::shownParamValue(record, key);
  auto* popover = new ValuePopover(
      {qs(meta->label), qs(meta->unit), {meta->min, meta->max, meta->step}, value}, slot_.window());
  popover->onInput = [key = std::string(key), updateParam = std::move(updateParam)](double v) {
    if (updateParam) updateParam(key, v);
  };
  show(popover, id, anchor);
}

void PickerSlot::openAdHocPicker(AdHocPickerSpec described, std::optional<QRect> anchor) {
  const QString id = kAdHocPrefix + QString::fromStdString(described.id);
  if (toggledClosed(id)) return;

  auto* popover = new ValuePopover({QString::fromStdString(described.label),
                                    QString::fromStdString(described.unit),
                                    {described.min, described.max, described.step},
                                    described.value},
                                   slot_.window());
  popover->onInput = std::move(described.onInput);
  popover->onCommit = std::move(described.onCommit);
  // Everything done while it stays open is one undo step: its releases end no batch.
  WorkspaceEventFilter::keepBatchOpenOnRelease(popover);
  show(popover, id, anchor);
}

void PickerSlot::close() {
  flushInput();
  slot_.close();
}

void PickerSlot::flushInput() {
  if (ValuePopover* open = popover()) open->flushInput();
}

bool PickerSlot::closeOnOutsidePress(const QWidget* target) {
  flushInput();
  return slot_.closeOnOutsidePress(target);
}

std::string PickerSlot::openId() const {
  const QString& id = slot_.id();
  const qsizetype prefix = id.indexOf(':') + 1;
  return id.mid(prefix).toStdString();
}

bool PickerSlot::isAdHoc() const {
  return slot_.id().startsWith(kAdHocPrefix);
}

ValuePopover* PickerSlot::popover() const {
  return static_cast<ValuePopover*>(slot_.popover());
}

bool PickerSlot::releaseEndsBatch(const QWidget* target) const {
  if (!isAdHoc() || target == nullptr) return true;
  const QWidget* open = slot_.popover();
  return !(target == open || open->isAncestorOf(target));
}

bool PickerSlot::toggledClosed(const QString& id) {
  const bool same = slot_.isOpen() && slot_.id() == id;
  close();
  return same;
}

void PickerSlot::show(ValuePopover* popover, const QString& id, std::optional<QRect> anchor) {
  QObject::connect(popover, &PopoverFrame::closeRequested, popover, [this] { close(); });
  std::optional<presenters::ScreenRect> at;
  if (anchor) at = toScreenRect(*anchor);
  const QWidget* window = slot_.window();
  const presenters::ScreenPoint topLeft =
      presenters::placeValuePopover(at, window->width(), window->height(), popover->height());
  popover->move(topLeft.x, topLeft.y);
  slot_.open(popover, id);
}

}  // namespace tindrel::ui
