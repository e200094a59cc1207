#include "text_file.h"

#include <filesystem>
#include <fstream>
#include <istream>

namespace tindrel::app {

namespace {

bool readAtMost(std::istream& in, std::size_t limit, std::string& text) {
  text.clear();
  char chunk[65536];
  while (text.size() < limit && in) {
    const std::size_t want = std::min(sizeof chunk, limit - text.size());
    in.read(chunk, static_cast<std::streamsize>(want));
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  return !in.bad();
}

}  // namespace

TextFileRead readTextFile(const std::string& path, std::size_t maxBytes,
                          std::istream* standardInput) {
  TextFileRead result;
  std::string text;
  if (standardInput != nullptr && path == "-") {
    if (!readAtMost(*standardInput, maxBytes + 1, text)) {
      result.error = "standard input: cannot read the file";
      return result;
    }
    result.text = std::move(text);
    return result;
  }
  std::error_code ignored;
  // A folder opens as a stream that reads as empty: it is refused as unreadable instead.
  const bool folder = std::filesystem::is_directory(path, ignored);
  std::ifstream in;
  if (!folder) in.open(path, std::ios::binary);
  if (folder || !in || !readAtMost(in, maxBytes + 1, text)) {
    result.error = path + ": cannot read the file";
    return result;
  }
  result.text = std::move(text);
  return result;
}

}  // namespace tindrel::app
