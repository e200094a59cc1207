#pragma once
// Commands run from a shell as a user runs them: their exit status and what they printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace tindrel::cli_test {

struct Result {
  int status;          // the exit status; -1 when the command did not exit normally
  std::string output;  // standard output; standard error too when the command joins it
};

inline Result runShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "could not start " + command};
  std::string output;
  std::array<char, 4096> chunk{};
  std::size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// tindrel with `arguments`, standard error joined to standard output.
inline Result runTindrel(const std::string& arguments) {
  return runShell(std::string(TINDREL_EXECUTABLE) + " " + arguments + " 2>&1");
}

}  // namespace tindrel::cli_test
