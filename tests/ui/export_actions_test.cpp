// The window's "Print plans…" and "Export 3D model…" write from the live design, the cover
// picture drawn headless beside the window's own OpenGL.
#include "ui/designs/export_actions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "loopback/manual_clock.h"
#include "recording_event_sink.h"
#include "ui/design/design_controller.h"

namespace tindrel::ui {
namespace {

QByteArray fileStart(const QString& path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

TEST(ExportActions, WriteTheLiveDesignAndNameTheFileWhenTheyCannot) {
  tindrel::testing::ManualClock clock;
  RecordingEventSink events;
  DesignDocument document;
  DesignController controller(document, events, clock);
  controller.start({});
  QTemporaryDir dir;
  QString error;

  const QString plans = dir.filePath("plans.pdf");
  ASSERT_TRUE(
      writePlansFile(controller, model::Units::Metres, materials::defaultPriceList(), plans, error))
      << error.toStdString();
  EXPECT_EQ(fileStart(plans, 5), QByteArray("%PDF-"));

  const QString model = dir.filePath("model.glb");
  ASSERT_TRUE(writeModelFile(controller, model, error)) << error.toStdString();
  EXPECT_EQ(fileStart(model, 4), QByteArray("glTF"));

  const QString nowhere = dir.filePath("missing/folder/model.glb");
  EXPECT_FALSE(writeModelFile(controller, nowhere, error));
  EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
  EXPECT_FALSE(writePlansFile(controller, model::Units::Feet, materials::defaultPriceList(),
                              dir.filePath("missing/plans.pdf"), error));
  EXPECT_TRUE(error.contains("missing/plans.pdf")) << error.toStdString();
}

}  // namespace
}  // namespace tindrel::ui
