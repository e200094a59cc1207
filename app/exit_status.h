#pragma once
// The process exit statuses of the command line.
#include "structure/check_text.h"

namespace tindrel::app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;  // unreadable file, invalid JSON, unknown template, …
inline constexpr int kExitUsage = 2;     // wrong usage: a message and the usage text
// `tindrel check`: the design was read and checked, and some member group fails.
inline constexpr int kExitCheckFailed = structure::kCheckFailedExitStatus;
// Not a status: runCommandLine's answer when the arguments ask for the designer window.
inline constexpr int kRunDesigner = -1;

}  // namespace tindrel::app
