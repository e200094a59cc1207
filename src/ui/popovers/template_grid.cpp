#include "ui/popovers/template_grid.h"

#include <QVBoxLayout>

#include "model/catalog.h"
#include "ui/popovers/choice_button.h"
#include "ui/workspace/qt_text.h"

namespace tindrel::ui {

TemplateGrid::TemplateGrid(const std::string& currentTemplate, analytics::UsageEventSink* events,
                           QWidget* parent)
    : QWidget(parent), events_(events) {
  setObjectName("template-grid");
  setAccessibleName(tr("Templates"));
  auto* list = new QVBoxLayout(this);
  list->setContentsMargins(0, 0, 0, 0);
  list->setSpacing(6);
  const auto& templates = model::TEMPLATES();
  for (std::size_t i = 0; i < templates.size(); ++i) {
    auto* card =
        new ChoiceButton(qs(templates[i].name), qs(templates[i].description), QString(), this);
    card->setObjectName(QStringLiteral("template-") + qs(templates[i].id));
    connect(card, &ChoiceButton::clicked, this, [this, i] { choose(i); });
    list->addWidget(card);
    cards_.push_back(card);
  }
  setCurrentTemplate(currentTemplate);
}

void TemplateGrid::setCurrentTemplate(const std::string& id) {
  const auto& templates = model::TEMPLATES();
  for (qsizetype i = 0; i < cards_.size(); ++i) cards_[i]->setChecked(templates[i].id == id);
}

void TemplateGrid::choose(std::size_t index) {
  const model::Template& chosen = model::TEMPLATES()[index];
  const std::string id(chosen.id);
  if (applyTemplate) applyTemplate(id);
  setCurrentTemplate(id);
  if (events_ != nullptr) {
    events_->trackEvent("template_selected",
                        {{"template_id", id}, {"template_name", std::string(chosen.name)}});
  }
}

}  // namespace tindrel::ui
