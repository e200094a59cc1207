#include "ui/popovers/color_picker.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "scene/hex_color.h"
#include "ui/workspace/qt_text.h"
#include "ui/workspace/theme.h"

namespace tindrel::ui {

namespace {

QString swatchStyle(const QString& hex) {
  return QStringLiteral(
             "background: %1; border: 1px solid rgba(140, 160, 180, 0.35); "
             "border-radius: 4px;")
      .arg(hex);
}

QLabel* makeSwatch(const QString& hex, QWidget* parent) {
  auto* swatch = new QLabel(parent);
  swatch->setFixedSize(18, 18);
  swatch->setStyleSheet(swatchStyle(hex));
  swatch->setAttribute(Qt::WA_TransparentForMouseEvents);
  return swatch;
}

// "#RRGGBB", "rrggbb", "#rgb" → "#rrggbb"; nothing for anything else.
std::optional<std::string> normalisedHex(const QString& text) {
  const auto rgb = scene::parseHexColor(text.toStdString());
  if (!rgb) return std::nullopt;
  return scene::hexColorText(*rgb);
}

}  // namespace

ColorPicker::ColorPicker(std::string_view kindName, const std::string& currentHex,
                         std::function<void(const std::string& hex)> setColor, QWidget* parent)
    : PopoverFrame(QString::fromLatin1(kObjectName), qs(model::colorPickerTitle(kindName)), true,
                   parent),
      kind_(model::colorKindNamed(kindName)),
      setColor_(std::move(setColor)) {
  if (accessibleName().isEmpty()) setAccessibleName(tr("Color"));
  setFixedWidth(kWidth);
  if (model::offersCustomColor(kind_)) addCustomRow();
  addPresets();
  refresh(currentHex);
  adjustSize();
}

void ColorPicker::addCustomRow() {
  auto* row = new QHBoxLayout;
  customSwatch_ = new QPushButton(this);
  customSwatch_->setObjectName("custom-color-swatch");
  customSwatch_->setFixedSize(32, 26);
  customSwatch_->setCursor(Qt::PointingHandCursor);
  customSwatch_->setAccessibleName(tr("Choose custom color"));
  customSwatch_->setToolTip(tr("Choose custom color"));
  connect(customSwatch_, &QPushButton::clicked, this, &ColorPicker::openColorDialog);
  row->addWidget(customSwatch_);

  customField_ = new QLineEdit(this);
  customField_->setObjectName("custom-color-field");
  customField_->setAccessibleName(tr("Custom color"));
  customField_->setToolTip(tr("Custom color: a hex code such as #2c3a4a"));
  customField_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("#?[0-9a-fA-F]{0,6}")), customField_));
  customField_->setFixedWidth(90);
  // A complete code takes effect as it is typed, like a dialog reporting its colour; only a
  // six-digit one, since "#12a" may be on its way to "#12ab34". A short code counts once the
  // field is left.
  connect(customField_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text.trimmed().remove('#').size() != 6) return;
    if (auto hex = normalisedHex(text)) choose(*hex);
  });
  connect(customField_, &QLineEdit::editingFinished, this, [this] {
    if (auto hex = normalisedHex(customField_->text())) choose(*hex);
  });
  row->addWidget(customField_);

  auto* caption = new QLabel(tr("Custom color"), this);
  caption->setProperty("dim", true);
  caption->setBuddy(customField_);
  row->addWidget(caption, 1);
  body()->addLayout(row);
}

void ColorPicker::addPresets() {
  auto* grid = new QGridLayout;
  grid->setSpacing(6);
  const auto presets = model::presetsFor(kind_);
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const model::PaintPreset& preset = presets[i];
    auto* button = new QPushButton(this);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(qs(preset.name));
    button->setAccessibleDescription(qs(preset.code));
    button->setToolTip(qs(preset.name) + " (" + qs(preset.code) + ")");
    button->setMinimumHeight(44);

    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(8, 4, 6, 4);
    layout->setSpacing(7);
    layout->addWidget(makeSwatch(qs(preset.hex), button));
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    auto* name = new QLabel(qs(preset.name), button);
    name->setFont(theme::monoFont(11, true));
    auto* code = new QLabel(qs(preset.code), button);
    code->setProperty("dim", true);
    code->setFont(theme::monoFont(10));
    for (QLabel* label : {name, code}) {
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      text->addWidget(label);
    }
    layout->addLayout(text, 1);

    const std::string hex(preset.hex);
    connect(button, &QPushButton::clicked, this, [this, hex] { choose(hex); });
    grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
    presetButtons_.push_back(button);
  }
  body()->addLayout(grid);
}

void ColorPicker::choose(const std::string& hex) {
  if (setColor_) setColor_(hex);
  refresh(hex);
}

void ColorPicker::refresh(const std::string& hex) {
  const auto match = model::matchingPreset(model::presetsFor(kind_), hex);
  for (qsizetype i = 0; i < presetButtons_.size(); ++i) {
    // A click toggles a checkable button; the mark follows the colour, not the click.
    presetButtons_[i]->setChecked(match && static_cast<qsizetype>(*match) == i);
  }
  showCustom(hex);
}

void ColorPicker::showCustom(const std::string& hex) {
  if (customField_ == nullptr) return;
  const QString text = QString::fromStdString(hex);
  if (customField_->text() != text && normalisedHex(customField_->text()) != normalisedHex(text)) {
    customField_->setText(text);
  }
  customSwatch_->setStyleSheet(swatchStyle(text));
}

void ColorPicker::openColorDialog() {
  if (dialog_ != nullptr) {
    dialog_->raise();
    return;
  }
  const std::string original = normalisedHex(customField_->text()).value_or("#ffffff");
  dialog_ = new QColorDialog(QColor(QString::fromStdString(original)), this);
  dialog_->setAttribute(Qt::WA_DeleteOnClose);
  dialog_->setWindowTitle(titleLabel()->text().isEmpty() ? tr("Custom color")
                                                         : titleLabel()->text());
  // The model follows the dialog as the user moves through colours; cancelling puts the
  // colour back as it was when the dialog opened.
  connect(dialog_, &QColorDialog::currentColorChanged, this,
          [this](const QColor& color) { choose(color.name().toStdString()); });
  connect(dialog_, &QColorDialog::colorSelected, this,
          [this](const QColor& color) { choose(color.name().toStdString()); });
  connect(dialog_, &QDialog::rejected, this, [this, original] {
    if (normalisedHex(customField_->text()) != original) choose(original);
  });
  connect(dialog_, &QObject::destroyed, this, [this] { dialog_ = nullptr; });
  dialog_->open();
}

ColorPicker* ColorPickerSlot::openColorPicker(
    std::string_view kindName, const model::ShedConfig& record, std::optional<QRect> anchor,
    std::function<void(const std::string& hex)> setColor) {
  const std::string current = model::currentColor(record, model::colorKindNamed(kindName));
  auto* picker = new ColorPicker(kindName, current, std::move(setColor), slot_.window());
  QObject::connect(picker, &PopoverFrame::closeRequested, picker, [this] { close(); });
  std::optional<presenters::ScreenRect> at;
  if (anchor) at = toScreenRect(*anchor);
  const QWidget* window = slot_.window();
  const presenters::ScreenPoint topLeft = presenters::placeValuePopover(
      at, window->width(), window->height(), picker->height(), ColorPicker::kWidth);
  picker->move(topLeft.x, topLeft.y);
  slot_.open(picker, qs(kindName));
  return picker;
}

void ColorPickerSlot::refreshColorPicker(std::string_view kindName, const std::string& hex) {
  ColorPicker* open = picker();
  if (open != nullptr && open->kind() == model::colorKindNamed(kindName)) open->refresh(hex);
}

}  // namespace tindrel::ui
