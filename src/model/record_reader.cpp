#include "model/record_reader.h"

#include <algorithm>
#include <charconv>
#include <istream>

namespace tindrel::model {

std::string describePosition(std::string_view text, std::size_t byteOffset) {
  std::size_t line = 1, column = 1;
  const std::size_t end = std::min(byteOffset, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string tooLargeMessage(const RecordLimits& limits) {
  const std::string mb = std::to_string(limits.maxTextBytes >> 20) + " MB";
  return "more than " + mb + " of text; a design is at most " + mb;
}

bool readBoundedStream(std::istream& in, std::size_t maxBytes, std::string& text) {
  text.clear();
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    if (text.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) return false;
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  return true;
}

namespace {

constexpr std::size_t kShownChars = 40;  // of a key or a number quoted in a message
constexpr std::size_t kMaxWarnings = 20;

std::string shortened(std::string_view text) {
  if (text.size() <= kShownChars) return std::string(text);
  return std::string(text.substr(0, kShownChars)) + "...";
}

// The power of ten of a decimal number's leading digit plus one (so 1e309 gives 310 and 1e-400
// gives -399): from_chars reports overflow and underflow alike, and only overflow is a fault
// here; an underflow reads as 0 like any tiny number.
long long decimalMagnitude(std::string_view token) {
  std::size_t i = token.empty() || token[0] != '-' ? 0 : 1;
  while (i < token.size() && token[i] == '0') ++i;
  long long magnitude = 0;
  while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++magnitude, ++i;
  if (i < token.size() && token[i] == '.') {
    ++i;
    if (magnitude == 0) {
      while (i < token.size() && token[i] == '0') --magnitude, ++i;
    }
  }
  const std::size_t e = token.find_first_of("eE");
  if (e == std::string_view::npos) return magnitude;
  std::size_t j = e + 1;
  const bool negative = j < token.size() && token[j] == '-';
  if (j < token.size() && (token[j] == '-' || token[j] == '+')) ++j;
  long long exponent = 0;
  for (; j < token.size() && token[j] >= '0' && token[j] <= '9'; ++j) {
    exponent = std::min(exponent * 10 + (token[j] - '0'), 1'000'000'000LL);
  }
  return magnitude + (negative ? -exponent : exponent);
}

bool overflowsDouble(std::string_view token) {
  double value = 0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  return result.ec == std::errc::result_out_of_range && decimalMagnitude(token) > 0;
}

// One pass over the text that checks the limits and finds numbers a double cannot hold. It
// does not validate the JSON; the parser does that afterwards, on text known to be bounded.
class BoundedScan {
 public:
  BoundedScan(std::string_view text, const RecordLimits& limits) : text_(text), limits_(limits) {}

  // The fault, or nothing. Afterwards patched() is the text with every overflowing number
  // blanked to null (same length, so positions still match).
  std::optional<std::string> run() {
    for (std::size_t i = 0; i < text_.size();) {
      const char c = text_[i];
      std::optional<std::string> fault;
      if (c == '"') {
        i = skipString(i);
        fault = countValue();
      } else if (c == '{' || c == '[') {
        fault = open(c == '{', i++);
      } else if (c == '}' || c == ']') {
        if (!frames_.empty()) frames_.pop_back();
        ++i;
      } else if (c == ':') {
        fault = nameKey(i++);
      } else if (c == ',') {
        fault = nextEntry(i++);
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        i = number(i);
        fault = countValue();
      } else if (c >= 'a' && c <= 'z') {
        while (i < text_.size() && text_[i] >= 'a' && text_[i] <= 'z') ++i;
        fault = countValue();
      } else {
        ++i;
      }
      if (fault) return fault;
    }
    if (overflows_ > kMaxWarnings) {
      warnings_.push_back(std::to_string(overflows_ - kMaxWarnings) +
                          " more numbers are beyond the range of a number; they are read as "
                          "absent");
    }
    return std::nullopt;
  }

  std::string_view patched() const { return patched_.empty() ? text_ : patched_; }
  std::vector<std::string> takeWarnings() { return std::move(warnings_); }

 private:
  struct Frame {
    bool object;
    std::size_t count = 0;  // keys of an object; commas of a list
    std::string_view key;   // the key whose value is being read
  };

  std::string at(std::size_t offset) const { return " at " + describePosition(text_, offset); }

  std::size_t skipString(std::size_t i) {
    std::size_t j = i + 1;
    while (j < text_.size() && text_[j] != '"') j += text_[j] == '\\' ? 2 : 1;
    lastString_ = text_.substr(i + 1, std::min(j, text_.size()) - i - 1);
    return j + 1;
  }

  std::optional<std::string> countValue() {
    if (++values_ <= limits_.maxValues) return std::nullopt;
    return "more than " + std::to_string(limits_.maxValues) + " values; a design holds at most " +
           std::to_string(limits_.maxValues);
  }

  std::optional<std::string> open(bool object, std::size_t offset) {
    if (auto fault = countValue()) return fault;
    if (frames_.size() >= static_cast<std::size_t>(limits_.maxDepth)) {
      return "nested more than " + std::to_string(limits_.maxDepth) + " levels deep" + at(offset) +
             "; a design nests at most " + std::to_string(limits_.maxDepth);
    }
    frames_.push_back({object, 0, {}});
    return std::nullopt;
  }

  std::optional<std::string> nameKey(std::size_t offset) {
    if (frames_.empty() || !frames_.back().object) return std::nullopt;
    Frame& frame = frames_.back();
    frame.key = lastString_;
    if (++frame.count <= limits_.maxKeysPerObject) return std::nullopt;
    return "an object with more than " + std::to_string(limits_.maxKeysPerObject) + " keys" +
           at(offset) + "; a design allows at most " + std::to_string(limits_.maxKeysPerObject);
  }

  std::optional<std::string> nextEntry(std::size_t offset) {
    if (frames_.empty() || frames_.back().object) return std::nullopt;
    if (++frames_.back().count < limits_.maxListEntries) return std::nullopt;
    return "a list with more than " + std::to_string(limits_.maxListEntries) + " entries" +
           at(offset) + "; a design allows at most " + std::to_string(limits_.maxListEntries);
  }

  std::size_t number(std::size_t i) {
    std::size_t j = i;
    while (j < text_.size() &&
           std::string_view("0123456789+-.eE").find(text_[j]) != std::string_view::npos) {
      ++j;
    }
    const std::string_view token = text_.substr(i, j - i);
    if (overflowsDouble(token)) {
      if (patched_.empty()) patched_ = std::string(text_);
      // Any overflowing literal has at least five characters ("1e309"), room for "null".
      patched_.replace(i, token.size(), "null" + std::string(token.size() - 4, ' '));
      if (++overflows_ <= kMaxWarnings) {
        const std::string where = path();
        warnings_.push_back((where.empty() ? "" : where + " ") + shortened(token) +
                            " is beyond the range of a number; it is read as absent");
      }
    }
    return j;
  }

  // Where the value being read sits: DEPTH, DOORS[2].width, config.WIDTH.
  std::string path() const {
    std::string out;
    for (const Frame& f : frames_) {
      if (f.object) {
        if (!out.empty()) out += '.';
        out += shortened(f.key);
      } else {
        out += "[" + std::to_string(f.count) + "]";
      }
    }
    return out;
  }

  std::string_view text_;
  const RecordLimits& limits_;
  std::vector<Frame> frames_;
  std::string_view lastString_;
  std::size_t values_ = 0;
  std::size_t overflows_ = 0;
  std::string patched_;
  std::vector<std::string> warnings_;
};

// The parser's own explanation without its exception prefix and position, and without the
// whole of a huge last token.
std::string parseDetail(const std::string& what) {
  const auto colon = what.find(": ");
  const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
  return detail.size() <= 160 ? detail : detail.substr(0, 160) + "...";
}

}  // namespace

JsonRead readJsonText(std::string_view text, const RecordLimits& limits) {
  JsonRead read;
  if (text.size() > limits.maxTextBytes) {
    read.error = tooLargeMessage(limits);
    read.beyondLimits = true;
    return read;
  }
  BoundedScan scan(text, limits);
  if (auto fault = scan.run()) {
    read.error = std::move(*fault);
    read.beyondLimits = true;
    return read;
  }
  try {
    const std::string_view bounded = scan.patched();
    read.value = Json::parse(bounded.begin(), bounded.end());
  } catch (const Json::parse_error& e) {
    read.error = "invalid JSON at " + describePosition(text, e.byte == 0 ? 0 : e.byte - 1) + ": " +
                 parseDetail(e.what());
    return read;
  } catch (const Json::exception& e) {
    read.error = "invalid JSON: " + parseDetail(e.what());
    return read;
  }
  read.warnings = scan.takeWarnings();
  return read;
}

std::optional<std::string> checkOpeningCounts(const Json& record, const RecordLimits& limits) {
  for (const char* key : {"DOORS", "WINDOWS"}) {
    const Json* list = valueAt(record, key);
    if (list == nullptr || !list->is_array() || list->size() <= limits.maxOpenings) continue;
    return std::string(key) + " holds " + std::to_string(list->size()) +
           " entries; a design holds at most " + std::to_string(limits.maxOpenings);
  }
  return std::nullopt;
}

JsonRead readRecordText(std::string_view text, const RecordLimits& limits) {
  JsonRead read = readJsonText(text, limits);
  if (!read.value) return read;
  std::optional<std::string> fault;
  if (!read.value->is_object()) {
    fault = "a design must be a JSON object";
  } else {
    fault = checkOpeningCounts(*read.value, limits);
    read.beyondLimits = fault.has_value();
  }
  if (fault) {
    read.value.reset();
    read.warnings.clear();
    read.error = std::move(*fault);
  }
  return read;
}

}  // namespace tindrel::model
