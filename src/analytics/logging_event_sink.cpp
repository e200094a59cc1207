#include "analytics/logging_event_sink.h"

#include <QtGlobal>

namespace tindrel::analytics {

void LoggingEventSink::trackEvent(const std::string& event, const nlohmann::json& properties) {
  if (properties.is_object() && properties.empty()) {
    qInfo("[analytics] %s", event.c_str());
    return;
  }
  const std::string shown =
      properties.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  qInfo("[analytics] %s %s", event.c_str(), shown.c_str());
}

}  // namespace tindrel::analytics
