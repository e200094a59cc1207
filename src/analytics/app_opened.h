#pragma once
// The "app_opened" event of every start, and the profile's record that it has started before.
#include "analytics/usage_event_sink.h"
#include "model/key_value_store.h"

namespace tindrel::analytics {

inline constexpr const char* kSeenKey = "_sf_seen";

// Sends "app_opened" with `first_open` true when the profile has no `_sf_seen` yet, then
// stores `_sf_seen` = "1".
void sendAppOpened(UsageEventSink& events, model::KeyValueStore& store);

}  // namespace tindrel::analytics
