#include "model/document.h"

#include "model/catalog.h"

namespace tindrel::model {

Document::Document() : record_(DEFAULTS()) {}

}  // namespace tindrel::model
