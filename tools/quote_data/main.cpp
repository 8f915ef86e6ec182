// Turns quote text files into a C++ source of constant data:
//   quote_data_generator <output.cpp> <header> <variable> <texts.txt>...
// Every fault of every file is reported before it fails, so that one run shows a writer all of
// them; on failure nothing is written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/quote_data/cpp_source.h"
#include "tools/quote_data/quote_file.h"

namespace {

// Written beside the target and renamed over it, so that an interrupted run leaves no half file
// that the build would take as up to date.
bool writeFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << content;
    out.close();
    if (!out) {
      std::cerr << "quote_data_generator: cannot write " << partial.string() << '\n';
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::cerr << "quote_data_generator: cannot write " << path.string() << ": " << error.message()
              << '\n';
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: quote_data_generator <output.cpp> <header> <variable> <texts.txt>...\n";
    return 2;
  }
  std::vector<quote_data::QuoteList> lists;
  bool failed = false;
  for (int index = 4; index < argc; ++index) {
    try {
      lists.push_back({argv[index], quote_data::readQuoteFile(argv[index])});
    } catch (const quote_data::QuoteFileError& error) {
      std::cerr << error.what() << '\n';
      failed = true;
    }
  }
  if (failed) {
    std::cerr << "quote_data_generator: the quote texts above must be fixed first\n";
    return 1;
  }
  return writeFile(argv[1], quote_data::quoteListsSource(argv[2], argv[3], lists)) ? 0 : 1;
}
