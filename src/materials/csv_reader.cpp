#include "materials/csv_reader.h"

namespace tindrel::materials {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string trimmed(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

// Reads one record from `text` at `at`, which ends past its line end.
class RecordReader {
 public:
  RecordReader(std::string_view text, std::size_t& at, int& line)
      : text_(text), at_(at), line_(line) {}

  std::optional<InputError> read(CsvRecord& record) {
    record.line = line_;
    std::size_t lineStart = at_;
    for (;;) {
      CsvField field;
      std::size_t p = at_;
      while (p < text_.size() && isBlank(text_[p])) ++p;
      // Where the value itself starts, so that a position inside it maps to a column.
      field.column = static_cast<int>(p - lineStart) + 1;
      if (p < text_.size() && text_[p] == '"') {
        ++field.column;
        const int quoteLine = line_;
        const int quoteColumn = static_cast<int>(p - lineStart) + 1;
        ++p;
        for (;;) {
          if (p >= text_.size()) {
            return InputError{quoteLine, quoteColumn, "quoted field is not closed"};
          }
          if (text_[p] == '"') {
            if (p + 1 < text_.size() && text_[p + 1] == '"') {
              field.text += '"', p += 2;
              continue;
            }
            ++p;
            break;
          }
          if (text_[p] == '\n') ++line_, lineStart = p + 1;
          field.text += text_[p++];
        }
        while (p < text_.size() && isBlank(text_[p])) ++p;
        if (p < text_.size() && text_[p] != ',' && text_[p] != '\n' && text_[p] != '\r') {
          return InputError{line_, static_cast<int>(p - lineStart) + 1,
                            "unexpected text after a quoted field"};
        }
      } else {
        const std::size_t start = p;
        while (p < text_.size() && text_[p] != ',' && text_[p] != '\n' && text_[p] != '\r') {
          if (text_[p] == '"') {
            return InputError{line_, static_cast<int>(p - lineStart) + 1,
                              "a quote inside an unquoted field"};
          }
          ++p;
        }
        field.text = trimmed(text_.substr(start, p - start));
      }
      record.fields.push_back(std::move(field));
      at_ = p;
      if (at_ < text_.size() && text_[at_] == ',') {
        ++at_;
        continue;
      }
      if (at_ < text_.size() && text_[at_] == '\r') ++at_;
      if (at_ < text_.size() && text_[at_] == '\n') ++at_;
      ++line_;
      return std::nullopt;
    }
  }

 private:
  std::string_view text_;
  std::size_t& at_;
  int& line_;
};

bool isBlankRecord(const CsvRecord& record) {
  return record.fields.size() == 1 && record.fields[0].text.empty();
}

}  // namespace

std::string InputError::text() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

CsvRecords readCsv(std::string_view text) {
  CsvRecords out;
  if (text.size() > kMaxCsvBytes) {
    out.error = InputError{
        1, 1, "the file is larger than " + std::to_string(kMaxCsvBytes / 1024 / 1024) + " MB"};
    return out;
  }
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::size_t at = 0;
  int line = 1;
  while (at < text.size()) {
    CsvRecord record;
    if (auto error = RecordReader(text, at, line).read(record)) {
      out.error = std::move(error);
      out.records.clear();
      return out;
    }
    if (!isBlankRecord(record)) out.records.push_back(std::move(record));
  }
  return out;
}

}  // namespace tindrel::materials
