#pragma once
// Design files: the design record as JSON text, extension ".tindrel", the same text the
// command line reads. Reading goes through the one record reader, so a file gives the same
// messages in the window as on the command line.
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace tindrel::model {

inline constexpr const char* kDesignFileExtension = ".tindrel";

struct DesignFileRead {
  std::optional<Json> values;  // the record as the file holds it; nothing on failure
  // One line naming the file and the fault: unreadable, too large, or invalid JSON with its
  // line and column.
  std::string error;
  std::vector<std::string> warnings;  // values read as absent, one line each, naming the file
};

DesignFileRead readDesignFile(const std::string& path);

// The text written to a design file: the record, indented, ending with a newline.
std::string designFileText(const ShedConfig& record);

}  // namespace tindrel::model
