#include "cli.h"

#include <istream>
#include <ostream>

#include "cli_options.h"
#include "commands.h"
#include "design_input.h"
#include "exit_status.h"

namespace tindrel::app {

namespace {

bool isSubcommand(const std::string& word) {
  return word == "estimate" || word == "takeoff" || word == "framing" || word == "render" ||
         word == "plans" || word == "export";
}

int usageFailure(std::ostream& err, const std::string& message) {
  err << "tindrel: " << message << "\n\n" << usageText();
  return kExitUsage;
}
}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  if (args.empty()) return kRunDesigner;
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    out << usageText();
    return kExitOk;
  }
  if (first == "--version") {
    out << "tindrel " << TINDREL_VERSION << '\n';
    return kExitOk;
  }
  if (!isSubcommand(first)) return kRunDesigner;

  UsageError usage;
  const auto line =
      parseCommandLine(first, std::vector<std::string>(args.begin() + 1, args.end()), usage);
  if (!line) return usageFailure(err, usage.message);

  std::string error;
  const auto design = loadDesign(line->source, in, error, err);
  if (!design) {
    err << "tindrel: " << error << '\n';
    return kExitBadInput;
  }
  if (line->command == "estimate") return runEstimateCommand(design->record, line->format, out);
  if (line->command == "takeoff") {
    return runTakeoffCommand(design->record, line->format, line->kerf, out);
  }
  if (line->command == "framing") return runFramingCommand(design->record, out);
  if (line->command == "plans") return runPlansCommand(design->record, line->plans, err);
  if (line->command == "export") return runExportCommand(design->record, line->exportModel, err);
  return runRenderCommand(design->record, line->render, err);
}

}  // namespace tindrel::app
