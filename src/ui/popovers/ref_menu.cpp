#include "ui/popovers/ref_menu.h"

#include <QVBoxLayout>

#include "presenters/popover_placement.h"
#include "ui/popovers/choice_button.h"

namespace tindrel::ui {

RefMenu::RefMenu(const RefMenuSpec& described, QWidget* parent)
    : PopoverFrame(QString::fromLatin1(kObjectName), QString(), false, parent) {
  setAccessibleName(tr("Reference"));
  layout()->setContentsMargins(6, 6, 6, 6);
  body()->setSpacing(2);
  for (const RefMenuItem& item : described.items) {
    auto* button = new ChoiceButton(QString::fromStdString(item.label), QString(), QString(), this);
    button->setChecked(item.active);
    button->setEnabled(!item.disabled);
    if (item.disabled) button->setCursor(Qt::ArrowCursor);
    const QString value = QString::fromStdString(item.value);
    connect(button, &QPushButton::clicked, this, [this, value] { emit picked(value); });
    body()->addWidget(button);
    buttons_.push_back(button);
  }
  setMinimumWidth(presenters::kRefMenuDefaultWidth);
  adjustSize();
}

RefMenu* RefMenuSlot::openRefMenu(RefMenuSpec described, std::optional<QRect> anchor) {
  slot_.close();
  auto* menu = new RefMenu(described, slot_.window());
  QObject::connect(menu, &RefMenu::picked, menu,
                   [this, onPick = std::move(described.onPick)](const QString& value) {
                     // The menu closes after the pick, even when onPick opens another one.
                     QWidget* picked = slot_.popover();
                     if (onPick) onPick(value.toStdString());
                     if (slot_.popover() == picked) close();
                   });
  if (anchor) {
    const auto at =
        presenters::placeRefMenu(toScreenRect(*anchor), slot_.window()->width(), menu->width());
    menu->move(at->x, at->y);
  }
  slot_.open(menu, QString());
  return menu;
}

}  // namespace tindrel::ui
