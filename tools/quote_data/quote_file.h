#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quote_data {

// A quote text file that cannot become constant data. what() names the file and, for each bad
// line, its number, one fault a line.
class QuoteFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads one category's quotes: UTF-8, one quote a line, every line ending in "\n". Each text is
// kept exactly as written, a leading or trailing space included. A file that is missing, holds no
// quote, or holds an empty line, a carriage return, a tab, any other control or line-separator
// character, or invalid UTF-8 throws QuoteFileError listing every such line.
std::vector<std::string> readQuoteFile(const std::filesystem::path& path);

}  // namespace quote_data
