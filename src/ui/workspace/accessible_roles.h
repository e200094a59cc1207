#pragma once
// Accessible roles for widgets whose class would report a generic one: a frame that is a
// panel, an overlay that is a dialog. Screen readers and AT-SPI robots read these.
#include <QAccessible>

class QWidget;

namespace tindrel::ui {

// Makes `widget` report `role`. Takes effect once installAccessibleRoles() has run.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
// Registers the factory that serves those roles; safe to call more than once.
void installAccessibleRoles();

}  // namespace tindrel::ui
