#pragma once

#include <optional>
#include <string>

// Starts the application: takes the platform's own options off the command line, makes the
// application and its delegate (of the class named `delegateClassName`), connects the scene of
// the bundle's manifest, and runs it in a desktop window, or headless through the bundle's
// tour when there is no display. Returns the process's exit status. There is only one
// application class here, so `principalClassName` must be empty.
int UIApplicationMain(int argc, char* argv[], std::optional<std::string> principalClassName,
                      std::optional<std::string> delegateClassName);
