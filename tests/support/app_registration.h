#pragma once

#include "app/app_classes.h"
#include "resources/storyboard/main_storyboard.h"

namespace testing_support {

// The application's classes and storyboard scenes made known, as start-up makes them known.
// Fixtures hold one as their first member; registering again changes nothing.
struct AppRegistration {
  AppRegistration() {
    registerAppClasses();
    registerMainStoryboard();
  }
};

}  // namespace testing_support
