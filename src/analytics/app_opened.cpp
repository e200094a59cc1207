#include "analytics/app_opened.h"

namespace tindrel::analytics {

void sendAppOpened(UsageEventSink& events, model::KeyValueStore& store) {
  const bool firstOpen = !store.get(kSeenKey).has_value();
  events.trackEvent("app_opened", {{"first_open", firstOpen}});
  store.set(kSeenKey, "1");
}

}  // namespace tindrel::analytics
