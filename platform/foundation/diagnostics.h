#pragma once

#include <functional>
#include <string>

namespace platform {

// Where the program tells the person running it that something failed and what it does instead,
// one line at a time. The platform and the application report through report() (NSLog too); the
// default sink writes each line to stderr with a time stamp and the process id, the way the
// phone's console shows them. Tests swap in a recorder (tests/support/diagnostic_recorder.h).
using DiagnosticSink = std::function<void(const std::string& line)>;

// Safe from any thread: lines reach the sink one at a time, never interleaved.
void report(const std::string& line);

// Installs `sink` (the default one when it is empty) and returns the one it replaces.
DiagnosticSink setDiagnosticSink(DiagnosticSink sink);

}  // namespace platform
