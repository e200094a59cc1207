#pragma once
// What a packager fixes when building (CMake cache variables). Builds from this repository
// leave the update endpoint, its key and the analytics key empty: then no update request is
// made and no usage event leaves the machine.
#include <QString>

namespace tindrel::shell {

struct BuildSettings {
  QString updateEndpoint;   // TINDREL_UPDATE_ENDPOINT
  QString updatePublicKey;  // TINDREL_UPDATE_PUBKEY
  QString analyticsKey;     // TINDREL_POSTHOG_KEY
  QString analyticsHost;    // TINDREL_POSTHOG_HOST
};

const BuildSettings& buildSettings();

}  // namespace tindrel::shell
