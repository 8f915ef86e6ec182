#pragma once

// The system log: the formatted line goes to the diagnostic sink
// (platform/foundation/diagnostics.h).
[[gnu::format(printf, 1, 2)]] void NSLog(const char* format, ...);
