#pragma once

#include "tests/filter/pictures.h"

// The colour lookup of the filter's program, computed on the CPU in single-precision floats
// for a picture drawn at its own size: each picture pixel is one texel, the lookup image is
// sampled bilinearly with its edges clamped, and the result is rounded to bytes. The lookup
// applies to straight colour: each pixel's colour is divided by its alpha before and
// multiplied by it after.
Pixels lookupReference(const Pixels& picture, const Pixels& lookup, float strength);
