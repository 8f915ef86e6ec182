#pragma once

#include <pango/pango.h>

namespace platform {

// The faces the platform draws its own chrome with (status bar, navigation bar).
const PangoFontDescription* statusBarFont();
const PangoFontDescription* barButtonFont();

}  // namespace platform
