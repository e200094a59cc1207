#pragma once
// The CSV that people save from a spreadsheet: quoted fields with doubled inner quotes, CRLF or
// LF line ends, a byte-order mark, blank lines. Each field keeps where it started, so a reader
// can name the line and column of a bad value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::materials {

// A file bigger than this is refused before it is read: no list or price file comes near it.
inline constexpr std::size_t kMaxCsvBytes = 4 * 1024 * 1024;

struct CsvField {
  std::string text;  // unquoted, outer spaces trimmed
  int column;        // 1-based, of the value's first character
};

struct CsvRecord {
  int line;  // 1-based
  std::vector<CsvField> fields;
};

// Where and why a file could not be read, as one message: "line 4, column 9: …".
struct InputError {
  int line = 0;
  int column = 0;
  std::string message;

  std::string text() const;
};

struct CsvRecords {
  std::vector<CsvRecord> records;  // blank lines left out
  std::optional<InputError> error;
};

CsvRecords readCsv(std::string_view text);

}  // namespace tindrel::materials
