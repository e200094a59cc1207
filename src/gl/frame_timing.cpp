#include "gl/frame_timing.h"

#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace tindrel::gl {

namespace {
std::string milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}
// The process's start in milliseconds of the boot clock, from /proc; nothing where there is
// no /proc.
std::optional<double> processStartOnBootClock() {
  std::ifstream stat("/proc/self/stat");
  std::string text;
  if (!std::getline(stat, text)) return std::nullopt;
  // The command name may hold spaces and parentheses; the fields after it are plain.
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Field 22 (starttime, in clock ticks since boot) comes 19 fields after the state (3).
  for (int i = 0; i < 19 && fields >> field; ++i) {
  }
  double ticks = 0;
  if (!(fields >> ticks)) return std::nullopt;
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double bootClockMs() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Taken while the program loads: the fallback start where /proc cannot tell.
const double loadedAtMs = bootClockMs();

}  // namespace

double millisecondsSinceProcessStart() {
  static const double start = processStartOnBootClock().value_or(loadedAtMs);
  return bootClockMs() - start;
}

std::string presentedFrameLine(double sinceStartMs, double frameMs, const std::string& trigger,
                               const std::string& quality) {
  return "frame at " + milliseconds(sinceStartMs) + " ms: " + milliseconds(frameMs) + " ms, " +
         trigger + ", " + quality;
}

std::string firstFrameLine(double sinceStartMs) {
  return "first frame after " + std::to_string(std::lround(sinceStartMs)) + " ms";
}

bool FrameTiming::requested() {
  const char* value = std::getenv("TINDREL_FRAME_TIMING");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

FrameTiming::FrameTiming() : start_(Clock::now()), last_(start_) {}

void FrameTiming::mark(std::string name) {
  const Clock::time_point now = Clock::now();
  phases_.emplace_back(std::move(name),
                       std::chrono::duration<double, std::milli>(now - last_).count());
  last_ = now;
}

void FrameTiming::report(std::ostream& out) const {
  out << "frame timing (ms):";
  for (const auto& [name, ms] : phases_) out << ' ' << name << ' ' << milliseconds(ms) << ',';
  out << " total "
      << milliseconds(std::chrono::duration<double, std::milli>(last_ - start_).count()) << '\n';
}

}  // namespace tindrel::gl
