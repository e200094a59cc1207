#pragma once
// The usage-event sink used until events leave the machine: every event becomes one
// informational log line, "[analytics] <event>" followed by its properties when it has any.
#include "analytics/usage_event_sink.h"

namespace tindrel::analytics {

class LoggingEventSink : public UsageEventSink {
 public:
  void trackEvent(const std::string& event, const nlohmann::json& properties) override;
};

}  // namespace tindrel::analytics
