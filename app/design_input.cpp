#include "design_input.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/engine_input.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::app {

using model::Json;

std::string describePosition(const std::string& text, std::size_t byteOffset) {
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

namespace {

bool readText(const std::string& file, std::istream& standardInput, std::string& text,
              std::string& error) {
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(standardInput), {});
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file + ": cannot read the file";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    error = file + ": cannot read the file";
    return false;
  }
  return true;
}

// The parser's own explanation without its exception prefix and position.
std::string parseDetail(const std::string& what) {
  const auto colon = what.find(": ");
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

std::optional<LoadedDesign> loadDesign(const DesignSource& source, std::istream& standardInput,
                                       std::string& error, std::ostream& warnings) {
  if (source.file && source.templateId) {
    error = "give either a design file or --template, not both";
    return std::nullopt;
  }
  Json values = model::DEFAULTS();
  std::string origin = "the default design";
  if (source.templateId) {
    const model::Template* chosen = model::findTemplate(*source.templateId);
    if (chosen == nullptr) {
      error = "unknown template '" + *source.templateId + "' (known: " + templateIdList() + ")";
      return std::nullopt;
    }
    values = chosen->values;
    origin = "template " + *source.templateId;
  } else if (source.file) {
    const std::string name = *source.file == "-" ? "standard input" : *source.file;
    std::string text;
    if (!readText(*source.file, standardInput, text, error)) return std::nullopt;
    try {
      values = Json::parse(text);
    } catch (const Json::parse_error& e) {
      error = name + ": invalid JSON at " + describePosition(text, e.byte == 0 ? 0 : e.byte - 1) +
              ": " + parseDetail(e.what());
      return std::nullopt;
    }
    if (!values.is_object()) {
      error = name + ": a design must be a JSON object";
      return std::nullopt;
    }
    origin = name;
  }

  LoadedDesign design;
  design.record = source.raw ? values : model::mergeConfig(values);
  for (const auto& line : model::describeTypeProblems(design.record)) {
    warnings << origin << ": " << line << '\n';
  }
  for (const auto& line : engine::describeUnusableValues(design.record)) {
    warnings << origin << ": " << line << '\n';
  }
  return design;
}

}  // namespace tindrel::app
