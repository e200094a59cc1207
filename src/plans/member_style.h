#pragma once
// How members are told apart on the sheets: a light fill per kind of member, so a print in
// black and white still shows them, with the legend naming each.
#include <QColor>

#include "engine/part_name.h"

namespace tindrel::plans {

QColor memberFill(engine::PartName part);

}  // namespace tindrel::plans
