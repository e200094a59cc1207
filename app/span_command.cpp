#include <ostream>

#include "commands.h"
#include "exit_status.h"
#include "structure/span_calculator.h"

namespace tindrel::app {

int runSpanCommand(const structure::SpanQuery& query, OutputFormat format, std::ostream& out) {
  const structure::SpanAnswer answer = structure::allowableSpan(query);
  if (format == OutputFormat::json) {
    out << structure::spanJson(query, answer).dump(2) << '\n';
  } else {
    out << structure::spanText(query, answer);
  }
  return kExitOk;
}

}  // namespace tindrel::app
