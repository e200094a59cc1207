#pragma once
// Where the time of a picture goes, for people tuning start-up and drawing: switched on with
// the environment variable TINDREL_FRAME_TIMING=1 and printed as lines on standard error.
#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tindrel::gl {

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

// Milliseconds since this process started (as the system counts it, so loading the program
// is included).
double millisecondsSinceProcessStart();

// The window's line for each frame on screen: "frame at 812.4 ms: 36.9 ms, glide, cheap 75%"
// (time since start, time from starting to draw to the picture on screen, what asked for the
// frame, how it was drawn).
std::string presentedFrameLine(double sinceStartMs, double frameMs, const std::string& trigger,
                               const std::string& quality);
// "first frame after 412 ms".
std::string firstFrameLine(double sinceStartMs);

}  // namespace tindrel::gl
