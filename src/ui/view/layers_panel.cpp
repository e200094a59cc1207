#include "ui/view/layers_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "scene/layers.h"
#include "ui/design/design_controller.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

// The whole row is the box's hit area, label and the space after it included.
class LayerRow : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QString layerText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LayersPanel::LayersPanel(DesignController& controller, QWidget* parent)
    : FloatingPanel(QStringLiteral("view-panel"), QStringLiteral("Layers"), kWidth, parent),
      controller_(controller) {
  auto* heading = new QLabel(QStringLiteral("LAYERS"), this);
  heading->setProperty("heading", true);
  heading->setFont(theme::monoFont(11, true));
  bodyLayout()->addWidget(heading);
  bodyLayout()->addSpacing(4);

  for (const scene::Layer& layer : scene::LAYER_PARTS) {
    const QString label = layerText(layer.label);
    // "&" would mark a mnemonic; the label shows it as written.
    auto* row = new LayerRow(QString(label).replace('&', QStringLiteral("&&")), this);
    row->setAccessibleName(label);
    const QString name = layerText(layer.name);
    row->setObjectName(QStringLiteral("layer-") + name);
    row->setFont(theme::monoFont(12));
    row->setChecked(true);
    row->setCursor(Qt::PointingHandCursor);
    bodyLayout()->addWidget(row);
    connect(row, &QCheckBox::clicked, this,
            [this, name] { controller_.toggleLayer(name.toStdString()); });
  }
  connect(&controller_, &DesignController::layersChanged, this, &LayersPanel::showLayerFlags);
}

void LayersPanel::showLayerFlags() {
  for (const scene::Layer& layer : scene::LAYER_PARTS) {
    auto* row = findChild<QCheckBox*>(QStringLiteral("layer-") + layerText(layer.name));
    if (row != nullptr) row->setChecked(controller_.layerEnabled(std::string(layer.name)));
  }
}

}  // namespace tindrel::ui
