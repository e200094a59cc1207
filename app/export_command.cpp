#include <QFile>
#include <QSaveFile>
#include <ostream>
#include <random>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "export/model_export.h"

namespace tindrel::app {

int runExportCommand(const model::ShedConfig& record, const ExportOptions& options,
                     std::ostream& err) {
  const engine::FramingResult framing = engine::buildFraming(record);
  if (!framing.refusal.empty()) {
    err << "tindrel: nothing to export: " << framing.refusal << '\n';
    return kExitBadInput;
  }
  const std::vector<std::uint8_t> glb = gltf::exportDesignGlb(
      framing, record, scene::viewModeNamed(options.view), std::random_device{}());
  QSaveFile file(QString::fromStdString(options.outPath));
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(glb.data()), static_cast<qint64>(glb.size())) ==
          static_cast<qint64>(glb.size()) &&
      file.commit();
  if (!written) {
    err << "tindrel: cannot write " << options.outPath << ": " << file.errorString().toStdString()
        << '\n';
    return kExitBadInput;
  }
  return kExitOk;
}

}  // namespace tindrel::app
