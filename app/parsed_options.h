#pragma once
// The arguments of one command split into options and positional words by QCommandLineParser,
// handed back as plain strings. The failures QCommandLineParser finds are answered in the
// command line's own words ("unknown option '--bogus' for estimate", "option --kerf needs a
// value"), so every message keeps one style whatever found the fault.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tindrel::app {

// An option as typed without its dashes: "template" is --template, "o" is -o.
struct OptionForm {
  const char* name;
  bool takesValue;
};

struct ParsedOptions {
  std::map<std::string, std::vector<std::string>> values;  // every value given, in order
  std::vector<std::string> flags;                          // options given without a value
  std::vector<std::string> positional;

  bool isSet(const std::string& name) const;
  // The last value given: a later option overrides an earlier one.
  std::optional<std::string> value(const std::string& name) const;
};

// `unknownSuffix` ends the unknown-option message: " for estimate", or nothing for the
// designer. On failure returns nothing and puts one line in `error`.
std::optional<ParsedOptions> parseOptions(const std::vector<OptionForm>& forms,
                                          const std::vector<std::string>& args,
                                          const std::string& unknownSuffix, std::string& error);

}  // namespace tindrel::app
