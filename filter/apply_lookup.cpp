/*
 * Runs a one-shot LUTFilter: builds a filter for the picture, then makes a single lookup pass.
 */
#include "filter/apply_lookup.h"

#include "filter/lut_filter.h"

std::shared_ptr<UIImage> applyLookup(const std::shared_ptr<UIImage>& picture,
                                     const std::shared_ptr<UIImage>& lookupImage, float strength) {
  LUTFilter filter(picture);
  return filter.processImage(lookupImage, strength);
}
