/*
 * Process entry: registers the classes and the main storyboard, then runs the platform's
 * application loop with the delegate's registered name.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "app/app_classes.h"
#include "app/app_delegate.h"
#include "platform/foundation/ns_class_registry.h"
#include "platform/host/ui_application_main.h"
#include "resources/storyboard/main_storyboard.h"

int main(int argc, char* argv[]) {
  // Both registrations come first, because the platform makes the delegate and the storyboard's
  // objects from their names.
  registerAppClasses();
  registerMainStoryboard();
  const std::string appDelegateClassName = NSStringFromClass<AppDelegate>();
  // The loop's result becomes the exit status.
  std::exit(UIApplicationMain(argc, argv, std::nullopt, appDelegateClassName));
}
