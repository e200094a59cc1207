#pragma once
// Opens the designer window.
#include "model/startup_params.h"

namespace tindrel::app {

int runDesigner(int argc, char** argv, const model::StartupParams& params);

}  // namespace tindrel::app
