#pragma once
// A usage-event sink that keeps every event it is given, so tests can count them.
#include <string>
#include <utility>
#include <vector>

#include "analytics/usage_event_sink.h"

namespace tindrel::ui {

class RecordingEventSink : public analytics::UsageEventSink {
 public:
  struct Event {
    std::string name;
    nlohmann::json properties;
  };

  void trackEvent(const std::string& event, const nlohmann::json& properties) override {
    events.push_back({event, properties});
  }

  int count(const std::string& name) const {
    int n = 0;
    for (const Event& e : events) n += e.name == name;
    return n;
  }

  std::vector<Event> events;
};

}  // namespace tindrel::ui
