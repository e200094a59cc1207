#include "design_input.h"

#include <iostream>
#include <sstream>
#include <vector>

#include "engine/complexity_budget.h"
#include "engine/engine_input.h"
#include "model/catalog.h"
#include "model/config_ops.h"
#include "model/design_file.h"
#include "model/record_reader.h"

namespace tindrel::app {

using model::Json;

namespace {

bool readStandardInput(std::istream& in, std::string& text, std::string& error) {
  if (!model::readBoundedStream(in, model::kRecordLimits.maxTextBytes, text)) {
    error = "standard input: " + model::tooLargeMessage();
    return false;
  }
  if (in.bad()) {
    error = "standard input: cannot read the file";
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
  } else if (source.file && *source.file != "-") {
    // The same reader as the designer's "Open design file…".
    model::DesignFileRead read = model::readDesignFile(*source.file);
    if (!read.values) {
      error = read.error;
      return std::nullopt;
    }
    values = std::move(*read.values);
    notes = std::move(read.warnings);
    origin = *source.file;
  } else if (source.file) {
    const std::string name = "standard input";
    std::string text;
    if (!readStandardInput(standardInput, text, error)) return std::nullopt;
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

std::optional<model::ShedConfig> loadDesignFile(const std::string& path, std::string& error,
                                                std::ostream& warnings) {
  DesignSource source;
  source.file = path;
  std::istringstream noInput;
  auto design = loadDesign(source, noInput, error, warnings);
  if (!design) return std::nullopt;
  return std::move(design->record);
}

}  // namespace tindrel::app
