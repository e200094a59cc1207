#pragma once
// Writes a design file atomically: the text goes to a temporary file beside it, which then
// replaces the file in one rename. A failed save leaves the old file as it was and no
// half-written file behind.
#include <QString>
#include <optional>

#include "model/record.h"

namespace tindrel::shell {

// Nothing on success; otherwise one line saying which file and why.
std::optional<QString> writeDesignFile(const QString& path, const model::ShedConfig& record);

}  // namespace tindrel::shell
