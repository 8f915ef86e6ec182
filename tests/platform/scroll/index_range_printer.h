#pragma once

#include <ostream>

#include "platform/scroll/index_range.h"

namespace platform {

// Lets failing expectations show ranges as [begin, end).
inline void PrintTo(const IndexRange& range, std::ostream* out) {
  *out << '[' << range.begin << ", " << range.end << ')';
}

}  // namespace platform
