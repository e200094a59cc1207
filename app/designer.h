#pragma once
// Opens the designer window.
#include "cli_options.h"

namespace tindrel::app {

int runDesigner(int argc, char** argv, const DesignerOptions& options);

}  // namespace tindrel::app
