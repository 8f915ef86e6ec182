#pragma once

#include <string_view>

#include "platform/uikit/ui_color.h"

// A colour from hexadecimal digits such as "42b1ff", optionally after one "#": red, green and blue
// are bits 16-23, 8-15 and 0-7 of the number. A text that does not scan gives black. The alpha is
// passed on as given.
UIColor colorWithHexString(std::string_view hexString, CGFloat alpha);
