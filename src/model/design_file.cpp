#include "model/design_file.h"

#include <fstream>

#include "model/record_reader.h"

namespace tindrel::model {

DesignFileRead readDesignFile(const std::string& path) {
  DesignFileRead result;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = path + ": cannot read the file";
    return result;
  }
  std::string text;
  if (!readBoundedStream(in, kRecordLimits.maxTextBytes, text)) {
    result.error = path + ": " + tooLargeMessage();
    return result;
  }
  if (in.bad()) {
    result.error = path + ": cannot read the file";
    return result;
  }
  JsonRead read = readRecordText(text);
  if (!read.value) {
    result.error = path + ": " + read.error;
    return result;
  }
  result.values = std::move(read.value);
  for (const auto& line : read.warnings) result.warnings.push_back(path + ": " + line);
  return result;
}

std::string designFileText(const ShedConfig& record) {
  return record.dump(2) + "\n";
}

}  // namespace tindrel::model
