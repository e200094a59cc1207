#pragma once
// The whole text of a file a command reads beside the design: a price list, a cut list, the
// shop's offcuts.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace tindrel::app {

struct TextFileRead {
  std::optional<std::string> text;
  std::string error;  // "PATH: cannot read the file"
};

// At most `maxBytes` + 1 bytes are read, so that an endless or huge file costs no more than
// that and the file's own reader can say it is too large. With `standardInput`, "-" reads it.
TextFileRead readTextFile(const std::string& path, std::size_t maxBytes,
                          std::istream* standardInput = nullptr);

}  // namespace tindrel::app
