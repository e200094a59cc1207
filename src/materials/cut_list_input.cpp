#include "materials/cut_list_input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace tindrel::materials {

namespace {

constexpr double kMaxPrice = 1'000'000;

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool isHeader(const CsvRecord& record) {
  return !record.fields.empty() && lower(record.fields[0].text) == "length";
}

std::optional<long long> readQuantity(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

InputError errorAt(const CsvRecord& record, const CsvField& field, std::size_t offset,
                   std::string message) {
  return {record.line, field.column + static_cast<int>(offset), std::move(message)};
}

std::optional<InputError> readLine(const CsvRecord& record, CutListReading& out,
                                   long long& pieces) {
  const auto& f = record.fields;
  if (f.size() < 2) {
    const CsvField& last = f.back();
    return errorAt(record, last, last.text.size(),
                   "expected length,quantity[,label]: the quantity is missing");
  }
  if (f.size() > 3)
    return errorAt(record, f[3], 0, "more than three fields (length,quantity,label)");
  const LengthReading length = readLength(f[0].text);
  if (!length.length) {
    return errorAt(record, f[0], length.errorAt, "length '" + f[0].text + "': " + length.error);
  }
  const auto quantity = readQuantity(f[1].text);
  if (!quantity) {
    return errorAt(record, f[1], 0,
                   "quantity '" + f[1].text + "' is not a whole number of 1 or more");
  }
  if (*quantity > kMaxListPieces - pieces) {
    return errorAt(record, f[1], 0,
                   "more than " + std::to_string(kMaxListPieces) + " pieces in the list");
  }
  pieces += *quantity;
  out.lines.push_back({*length.length, *quantity, f.size() > 2 ? f[2].text : "", record.line});
  return std::nullopt;
}

}  // namespace

std::optional<double> readPrice(std::string_view text) {
  // Plain digits, one point, at most two decimals: what a price tag shows.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view cents = point == std::string_view::npos ? "" : text.substr(point + 1);
  const auto digitsOnly = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (text.empty() || !digitsOnly(whole) || !digitsOnly(cents) || cents.size() > 2 ||
      (whole.empty() && cents.empty()) || whole.size() > 7) {
    return std::nullopt;
  }
  double value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  double scale = 0.1;
  for (const char c : cents) value += (c - '0') * scale, scale /= 10;
  value = std::round(value * 100) / 100;
  if (!(value < kMaxPrice)) return std::nullopt;
  return value;
}

CutListReading readCutList(std::string_view text) {
  CutListReading out;
  CsvRecords records = readCsv(text);
  if (records.error) {
    out.error = std::move(records.error);
    return out;
  }
  long long pieces = 0;
  bool first = true;
  for (const CsvRecord& record : records.records) {
    if (record.fields[0].text.starts_with('#')) continue;
    if (first && isHeader(record)) {
      first = false;
      continue;
    }
    first = false;
    if (auto error = readLine(record, out, pieces)) {
      out.lines.clear();
      out.error = std::move(error);
      return out;
    }
  }
  return out;
}

StockReading readStockLengths(std::string_view text) {
  StockReading out;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view item = text.substr(at, comma - at);
    const std::size_t sign = item.find('@');
    const std::string_view lengthText = item.substr(0, sign);
    const auto fail = [&](std::size_t column, std::string message) {
      out.stock.clear();
      out.error = InputError{1, static_cast<int>(column) + 1, std::move(message)};
      return out;
    };
    const LengthReading length = readLength(lengthText);
    if (!length.length) {
      return fail(at + length.errorAt,
                  "stock length '" + std::string(lengthText) + "': " + length.error);
    }
    StockChoice choice{*length.length, std::nullopt};
    if (sign != std::string_view::npos) {
      std::string_view priceText = item.substr(sign + 1);
      while (!priceText.empty() && priceText.front() == ' ') priceText.remove_prefix(1);
      while (!priceText.empty() && priceText.back() == ' ') priceText.remove_suffix(1);
      choice.price = readPrice(priceText);
      if (!choice.price) {
        return fail(at + sign + 1,
                    "price '" + std::string(priceText) + "' is not a number like 4.98");
      }
    }
    out.stock.push_back(choice);
    at = comma + 1;
  }
  return out;
}

}  // namespace tindrel::materials
