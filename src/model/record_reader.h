#pragma once
// The one reader of design-record text, whatever it comes from: a file, standard input, the
// config start-up parameter, the working snapshot. A record needs four levels of nesting and
// a few hundred values, so anything far beyond that is refused before it is parsed: reading
// stays linear in the size of the text and never recurses deeper than the nesting limit.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/record.h"

namespace tindrel::model {

struct RecordLimits {
  std::size_t maxTextBytes = 16u << 20;
  int maxDepth = 64;
  std::size_t maxKeysPerObject = 1000;
  std::size_t maxListEntries = 10000;
  std::size_t maxValues = 100000;
  std::size_t maxOpenings = 200;  // entries of DOORS, and of WINDOWS
};

inline constexpr RecordLimits kRecordLimits{};

struct JsonRead {
  std::optional<Json> value;  // nothing when the text was refused
  std::string error;          // why, in one line: the fault and its limit or position
  bool beyondLimits = false;  // refused for its size rather than as invalid JSON
  // Numbers beyond the range of a double are read as null; one line each, naming the key.
  std::vector<std::string> warnings;
};

// Any JSON text within the limits (a working snapshot wraps its record in an object).
JsonRead readJsonText(std::string_view text, const RecordLimits& limits = kRecordLimits);

// A design record: JSON text within the limits whose value is an object with at most
// `maxOpenings` doors and windows.
JsonRead readRecordText(std::string_view text, const RecordLimits& limits = kRecordLimits);

// The opening-count limit on an already parsed record; the error line, or nothing.
std::optional<std::string> checkOpeningCounts(const Json& record,
                                              const RecordLimits& limits = kRecordLimits);

// Reads the whole stream, or returns false once it holds more than `maxBytes` (having read
// no more than that), so a huge file costs no more memory than the limit.
bool readBoundedStream(std::istream& in, std::size_t maxBytes, std::string& text);

// "more than 16 MB of text; a design is at most 16 MB".
std::string tooLargeMessage(const RecordLimits& limits = kRecordLimits);

// "line L, column C" of a byte offset into text (1-based both).
std::string describePosition(std::string_view text, std::size_t byteOffset);

}  // namespace tindrel::model
