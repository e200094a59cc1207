#pragma once
// What the designer shows first: the start-up parameters, else the design left last time; then
// a design file named on the command line, which replaces it when it can be read. One that
// cannot is explained in the window and the design stays the one the designer started on.
#include "cli_options.h"
#include "model/key_value_store.h"

namespace tindrel::ui {
class DesignController;
class DesignerWindow;
}  // namespace tindrel::ui

namespace tindrel::app {

// Runs the first rebuild; the window must be made and is shown here.
void startDesigner(ui::DesignController& controller, ui::DesignerWindow& window,
                   const model::KeyValueStore& store, const DesignerOptions& options);

}  // namespace tindrel::app
