#pragma once
// Whole-record operations: merging, in-place replacement and template application.
#include <string>
#include <string_view>

#include "model/record.h"

namespace tindrel::model {

// DEFAULTS, then every key of `values`, then every key of `overrides`; later wins key by key
// and lists are taken whole. The result owns its lists. Non-object inputs contribute nothing.
ShedConfig mergeConfig(const Json& values, const Json& overrides = Json::object());

// Empties `live` and copies every key of `record` into it, keeping the object itself.
void replaceConfig(ShedConfig& live, const Json& record);

// The data side of applying a template: `currentTemplate` becomes the id and the live record
// becomes DEFAULTS overlaid with the template's values. Returns false, changing nothing, when
// the id names no template.
bool applyTemplate(ShedConfig& live, std::string& currentTemplate, std::string_view id);

}  // namespace tindrel::model
