#include "ui/customize/parameter_edits.h"

#include "model/openings_fit.h"
#include "ui/design/design_controller.h"
#include "ui/workspace/designer_window.h"

namespace tindrel::ui {

namespace {

QString fitQuestionBody(const std::vector<model::MisfitOpening>& misfits) {
  QString items;
  for (const model::MisfitOpening& misfit : misfits) {
    items +=
        QStringLiteral("<li>%1</li>").arg(QString::fromStdString(misfit.label).toHtmlEscaped());
  }
  return QStringLiteral("<p>%1</p><ul>%2</ul>")
      .arg(QString::fromUtf8(model::kOpeningsFitBody).toHtmlEscaped(), items);
}

}  // namespace

ParameterEdits::ParameterEdits(DesignerWindow& window, DesignController& controller)
    : QObject(&window), window_(window), controller_(controller) {
  usageEventTimer_.setSingleShot(true);
  usageEventTimer_.setInterval(kUsageEventDelayMs);
  connect(&usageEventTimer_, &QTimer::timeout, this, [this] {
    controller_.events().trackEvent("parameter_changed",
                                    {{"param_name", lastKey_}, {"input_method", "slider"}});
  });
  fitCheckTimer_.setSingleShot(true);
  fitCheckTimer_.setInterval(kFitCheckDelayMs);
  connect(&fitCheckTimer_, &QTimer::timeout, this, &ParameterEdits::checkOpeningsFit);
}

void ParameterEdits::updateParam(const std::string& key, double value) {
  const bool structural = model::isStructuralKey(key);
  if (structural && !preResize_) preResize_ = controller_.currentConfig();
  controller_.markDirty();
  controller_.beginEdit();
  controller_.currentConfig()[key] = value;
  controller_.render();
  lastKey_ = key;
  usageEventTimer_.start();
  if (structural) fitCheckTimer_.start();
}

void ParameterEdits::checkOpeningsFit() {
  fitCheckTimer_.stop();
  std::vector<model::MisfitOpening> misfits =
      model::openingsThatNoLongerFit(controller_.currentConfig());
  if (misfits.empty()) {
    preResize_.reset();
    return;
  }
  const QString body = fitQuestionBody(misfits);  // before the answer takes the list
  window_.showAppModal(QString::fromUtf8(model::kOpeningsFitTitle), body,
                       QString::fromUtf8(model::kOpeningsFitDelete),
                       QString::fromUtf8(model::kOpeningsFitUndo),
                       [this, misfits = std::move(misfits)](bool deleteOpenings) {
                         answerFitQuestion(deleteOpenings, misfits);
                       });
}

void ParameterEdits::answerFitQuestion(bool deleteOpenings,
                                       const std::vector<model::MisfitOpening>& misfits) {
  // Neither answer takes an undo step of its own: the one taken before the resize stays.
  if (deleteOpenings) {
    model::deleteOpenings(controller_.currentConfig(), misfits);
    preResize_.reset();
    controller_.render();
    return;
  }
  std::optional<model::ShedConfig> before = std::move(preResize_);
  preResize_.reset();
  if (before) controller_.replaceConfig(*before);
}

}  // namespace tindrel::ui
