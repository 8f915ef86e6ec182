/*
 * Formats printf-style arguments in two passes and hands the resulting line to platform::report.
 */
#include "platform/foundation/ns_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/foundation/diagnostics.h"

void NSLog(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its list, so it works on a copy and `args` stays fresh for the real
  // write.
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) {
    std::vsnprintf(message.data(), message.size() + 1, format, args);
  }
  va_end(args);
  platform::report(message);
}
