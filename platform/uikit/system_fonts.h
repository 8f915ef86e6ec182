#pragma once

#include <pango/pango.h>

namespace platform {

// The faces the platform draws its own chrome with (status bar, navigation bar, alerts).
const PangoFontDescription* statusBarFont();
const PangoFontDescription* barButtonFont();
const PangoFontDescription* alertTitleFont();
const PangoFontDescription* alertMessageFont();
const PangoFontDescription* alertButtonFont();
const PangoFontDescription* alertCancelButtonFont();

}  // namespace platform
