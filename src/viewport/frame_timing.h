#pragma once
// Where the time of a picture goes, for people tuning start-up: switched on with the
// environment variable TINDREL_FRAME_TIMING=1 and printed as one line on standard error.
#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tindrel::viewport {

class FrameTiming {
 public:
  // On when TINDREL_FRAME_TIMING is set to anything but empty or "0".
  static bool requested();

  FrameTiming();
  // Ends the phase `name` now; the next phase starts here.
  void mark(std::string name);
  // "frame timing (ms): textures 80.1, context 12.0, …, total 301.5" and a newline.
  void report(std::ostream& out) const;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_;
  Clock::time_point last_;
  std::vector<std::pair<std::string, double>> phases_;
};

}  // namespace tindrel::viewport
