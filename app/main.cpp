#include <iostream>
#include <string>
#include <vector>

#include "allocator_tuning.h"
#include "cli.h"
#include "cli_options.h"
#include "designer.h"
#include "exit_status.h"

int main(int argc, char** argv) {
  tindrel::app::keepFreedMemoryForReuse();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = tindrel::app::runCommandLine(args, std::cin, std::cout, std::cerr);
  if (status != tindrel::app::kRunDesigner) return status;

  tindrel::app::UsageError usage;
  const auto options = tindrel::app::parseDesignerOptions(args, usage);
  if (!options) {
    std::cerr << "tindrel: " << usage.message << "\n\n" << tindrel::app::usageText();
    return tindrel::app::kExitUsage;
  }
  return tindrel::app::runDesigner(argc, argv, *options);
}
