#pragma once
// Where the designer's usage events go. Every sender calls `trackEvent` with an event name of
// the catalogue and its properties; the sink decides whether and how they leave the machine.
// Plain C++ so panels, the controller and tests can hold one without the network.
#include <string>

#include <nlohmann/json.hpp>

namespace tindrel::analytics {

class UsageEventSink {
 public:
  virtual ~UsageEventSink() = default;
  virtual void trackEvent(const std::string& event,
                          const nlohmann::json& properties = nlohmann::json::object()) = 0;
};

}  // namespace tindrel::analytics
