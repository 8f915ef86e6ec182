#pragma once

#include <array>

#include "catalogue/quotes_by_category.h"

namespace catalogue {

// The texts of catalogue/quotes/<category>.txt, one list per category in catalogue order,
// compiled in by the build (tools/quote_data).
extern const std::array<QuoteList, 11> quoteTexts;

}  // namespace catalogue
