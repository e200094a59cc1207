#include "shell/build_settings.h"

namespace tindrel::shell {

const BuildSettings& buildSettings() {
  static const BuildSettings settings{
      QStringLiteral(TINDREL_UPDATE_ENDPOINT), QStringLiteral(TINDREL_UPDATE_PUBKEY),
      QStringLiteral(TINDREL_POSTHOG_KEY), QStringLiteral(TINDREL_POSTHOG_HOST)};
  return settings;
}

}  // namespace tindrel::shell
