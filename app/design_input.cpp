#include "design_input.h"

#include <fstream>
#include <iostream>
#include <vector>

#include "engine/complexity_budget.h"
#include "engine/engine_input.h"
#include "model/catalog.h"
#include "model/config_ops.h"
#include "model/record_reader.h"

namespace tindrel::app {

using model::Json;

namespace {

bool readText(const std::string& file, std::istream& standardInput, std::string& text,
              std::string& error) {
  const std::string name = file == "-" ? "standard input" : file;
  std::ifstream in;
  if (file != "-") {
    in.open(file, std::ios::binary);
    if (!in) {
      error = file + ": cannot read the file";
      return false;
    }
  }
  std::istream& stream = file == "-" ? standardInput : in;
  if (!model::readBoundedStream(stream, model::kRecordLimits.maxTextBytes, text)) {
    error = name + ": " + model::tooLargeMessage();
    return false;
  }
  if (stream.bad()) {
    error = name + ": cannot read the file";
    return false;
  }
  return true;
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
  // Printed only when the design is used: a refusal is the one line a refused design gets.
  std::vector<std::string> notes;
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
    model::JsonRead read = model::readRecordText(text);
    if (!read.value) {
      error = name + ": " + read.error;
      return std::nullopt;
    }
    values = std::move(*read.value);
    for (auto& line : read.warnings) notes.push_back(name + ": " + line);
    origin = name;
  }

  LoadedDesign design;
  design.record = source.raw ? values : model::mergeConfig(values);
  if (auto refusal = engine::complexityRefusal(design.record)) {
    error = origin + ": " + *refusal;
    return std::nullopt;
  }
  for (const auto& line : notes) warnings << line << '\n';
  for (const auto& line : model::describeTypeProblems(design.record)) {
    warnings << origin << ": " << line << '\n';
  }
  for (const auto& line : engine::describeUnusableValues(design.record)) {
    warnings << origin << ": " << line << '\n';
  }
  return design;
}

}  // namespace tindrel::app
