#include "ui/designs/export_actions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <random>

#include "engine/framing.h"
#include "export/model_export.h"
#include "gl/cover_picture.h"
#include "model/working_snapshot.h"
#include "plans/plans_document.h"
#include "ui/design/design_controller.h"

namespace tindrel::ui {

namespace {

// The file the dialog offers: the design's name in the documents folder.
QString suggestedPath(const DesignController& controller, const QString& suffix) {
  QString name = QString::fromStdString(model::shedName(controller.document().record()));
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(folder).filePath(name + suffix);
}

// The chosen path with the suffix added when the user typed none; empty when cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filter, const QString& suffix) {
  QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += suffix;
  return path;
}

}  // namespace

bool writePlansFile(const DesignController& controller, model::Units units,
                    const materials::PriceList& prices, const QString& path, QString& error) {
  const model::ShedConfig& record = controller.document().record();
  const engine::FramingResult framing = engine::buildFraming(record);
  plans::PlansOptions options;
  options.units = units;
  options.prices = prices;
  std::string reason;
  // Without an OpenGL context the plans are still worth having, with an empty picture box.
  if (framing.refusal.empty()) options.picture = gl::renderCoverPicture(framing, record, reason);
  if (!plans::writePlans(record, framing, options, path, reason)) {
    error = QString::fromStdString(reason);
    return false;
  }
  return true;
}

bool writeModelFile(const DesignController& controller, const QString& path, QString& error) {
  const model::ShedConfig& record = controller.document().record();
  const engine::FramingResult framing = engine::buildFraming(record);
  if (!framing.refusal.empty()) {
    error = QStringLiteral("Nothing to export: ") + QString::fromStdString(framing.refusal);
    return false;
  }
  const std::vector<std::uint8_t> glb =
      gltf::exportDesignGlb(framing, record, controller.view(), std::random_device{}());
  QSaveFile file(path);
  const auto size = static_cast<qint64>(glb.size());
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(glb.data()), size) != size || !file.commit()) {
    error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool printPlans(QWidget* parent, const DesignController& controller, model::Units units,
                const materials::PriceList& prices) {
  const QString title = QStringLiteral("Print plans");
  const QString path =
      askSavePath(parent, title, suggestedPath(controller, QStringLiteral(" plans.pdf")),
                  QStringLiteral("PDF documents (*.pdf)"), QStringLiteral(".pdf"));
  if (path.isEmpty()) return false;
  QString error;
  if (writePlansFile(controller, units, prices, path, error)) return true;
  QMessageBox::warning(parent, title, QStringLiteral("The plans were not saved. ") + error);
  return false;
}

bool exportModel(QWidget* parent, const DesignController& controller) {
  const QString title = QStringLiteral("Export 3D model");
  const QString path = askSavePath(parent, title, suggestedPath(controller, QStringLiteral(".glb")),
                                   QStringLiteral("glTF binary (*.glb)"), QStringLiteral(".glb"));
  if (path.isEmpty()) return false;
  QString error;
  if (writeModelFile(controller, path, error)) return true;
  QMessageBox::warning(parent, title, QStringLiteral("The model was not saved. ") + error);
  return false;
}

}  // namespace tindrel::ui
