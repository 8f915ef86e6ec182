#include "catalogue/quotes_by_category.h"

#include "catalogue/quote_texts.h"

const std::vector<QuoteList>& quotesByCategory() {
  // A function-local static is built exactly once, even when first readers race. The lists point
  // into the constant texts, so the vector is the only allocation.
  static const std::vector<QuoteList> lists(catalogue::quoteTexts.begin(),
                                            catalogue::quoteTexts.end());
  return lists;
}
