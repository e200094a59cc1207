#pragma once
// Text between the standard library and Qt: the interface's one way to turn the model's UTF-8
// strings into QString.
#include <QString>
#include <string>
#include <string_view>

namespace tindrel::ui {

inline QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tindrel::ui
