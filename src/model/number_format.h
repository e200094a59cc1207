#pragma once
#include <string>

namespace tindrel::model {

// A number in its shortest decimal form that reads back to the same double: 10, 7.5, 0.25.
std::string shortestDecimal(double value);

}  // namespace tindrel::model
