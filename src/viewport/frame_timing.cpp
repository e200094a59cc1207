#include "viewport/frame_timing.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tindrel::viewport {

namespace {
std::string milliseconds(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", ms);
  return text;
}
}  // namespace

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

}  // namespace tindrel::viewport
