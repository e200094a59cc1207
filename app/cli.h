#pragma once
// Entry point shared by main() and the command-line tests.
#include <iosfwd>
#include <string>
#include <vector>

namespace tindrel::app {

// Runs the headless command line for `args` (without the program name), reading and writing
// only through the given streams. Returns the exit status (exit_status.h), or kRunDesigner
// when the arguments ask for the designer window instead.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace tindrel::app
