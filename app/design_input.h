#pragma once
// Loads the design a headless subcommand works on.
#include <iosfwd>
#include <optional>
#include <string>

#include "cli_options.h"
#include "model/record.h"

namespace tindrel::app {

struct LoadedDesign {
  model::ShedConfig record;
};

// On failure returns nothing and fills `error` with one line naming the file and the fault:
// for invalid JSON its line and column, for text beyond the reader's limits that limit.
// Warnings about values that are read as absent go to `warnings`, one line each.
std::optional<LoadedDesign> loadDesign(const DesignSource& source, std::istream& standardInput,
                                       std::string& error, std::ostream& warnings);

// A design file as the designer opens it: the same reading as `tindrel estimate FILE`.
std::optional<model::ShedConfig> loadDesignFile(const std::string& path, std::string& error,
                                                std::ostream& warnings);

}  // namespace tindrel::app
