#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quote_data {

// One list of texts and the file it was read from, named in a comment above its array.
struct QuoteList {
  std::string source;
  std::vector<std::string> texts;
};

// A C++ string literal that holds text byte for byte.
std::string cppStringLiteral(std::string_view text);

// A C++ source file that defines `variable`, declared in `header` as a std::array of
// std::span<const std::string_view>, from constant arrays of the texts, one per list, in order.
// The array's declared size must equal the number of lists, or the source does not compile.
std::string quoteListsSource(std::string_view header, std::string_view variable,
                             const std::vector<QuoteList>& lists);

}  // namespace quote_data
