#pragma once
// Entry point shared by main() and the command-line tests.
#include <iosfwd>
#include <string>
#include <vector>

namespace tindrel::app {

// Runs the headless command line for `args` (without the program name). Returns the exit
// status, or -1 when the arguments ask for the designer window instead.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace tindrel::app
