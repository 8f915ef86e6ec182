#pragma once

// The system log. Lines go to stderr, each with a local time stamp and the process id,
// the way the phone's console shows them.
[[gnu::format(printf, 1, 2)]] void NSLog(const char* format, ...);
