#include "analytics/privacy_signal.h"

#include <QString>
#include <QtGlobal>

namespace tindrel::analytics {

bool doNotTrackRequested() {
  return qEnvironmentVariable("DO_NOT_TRACK").trimmed() == QLatin1String("1");
}

}  // namespace tindrel::analytics
