/*
 * Checks readQuoteFile against files written to a temporary folder. A good file comes back as its
 * lines, in order and byte for byte. Each bad file raises QuoteFileError, whose message names the
 * file and the line of each fault. The QuoteFile fixture writes the content, reads it back, and
 * turns any error into a string with the folder cut off, so expectations hold only the file's
 * name.
 */
#include "tools/quote_data/quote_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quote_data::readQuoteFile;

// A folder of its own per test, removed afterwards.
class QuoteFile : public testing::Test {
 protected:
  // The folder name carries the process id, so every test in one run uses the same folder; the
  // destructor empties it before the next test's constructor makes it again.
  QuoteFile()
      : folder_(std::filesystem::temp_directory_path() /
                ("quote_file_test." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~QuoteFile() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path write(std::string_view content) {
    const std::filesystem::path path = folder_ / "texts.txt";
    // Binary mode keeps "\r\n" and every other byte as written. The temporary stream closes at the
    // end of this statement, so the file is complete before anything reads it.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // The message of the failure to read content, or a note that it was read.
  std::string faultOf(std::string_view content) {
    const std::filesystem::path path = write(content);
    try {
      readQuoteFile(path);
    } catch (const quote_data::QuoteFileError& error) {
      std::string message = error.what();
      // Only the file's name, so that expectations need not know the folder.
      const std::string prefix = folder_.string() + "/";
      // Each bad line repeats the path, so every occurrence is cut, not only the first.
      for (std::size_t at; (at = message.find(prefix)) != std::string::npos;) {
        message.erase(at, prefix.size());
      }
      return message;
    }
    // A file that reads without error gives this word, and no expected message starts with it.
    return "read";
  }

  std::filesystem::path folder_;
};

TEST_F(QuoteFile, KeepsEachLineExactlyAndInOrder) {
  const auto texts =
      readQuoteFile(write(" Leading space kept.\nTwo \xE2\x80\x99marks\xE2\x80\xA6\n"));
  EXPECT_EQ(texts, (std::vector<std::string>{" Leading space kept.",
                                             "Two \xE2\x80\x99marks\xE2\x80\xA6"}));
}

TEST_F(QuoteFile, NamesTheFileAndLineOfEveryBadLine) {
  struct Case {
    const char* what;
    std::string_view content;
    const char* message;
  };
  const Case cases[] = {
      {"empty line", "One.\n\nTwo.\n", "texts.txt:2: empty line"},
      {"Windows line ending", "One.\r\n", "texts.txt:1: carriage return at character 5"},
      {"tab", "One\tTwo.\n", "texts.txt:1: tab at character 4"},
      {"control character", "One.\nTw\x01o.\n", "texts.txt:2: control character U+0001"},
      {"delete", "One\x7F.\n", "texts.txt:1: control character U+007F"},
      {"C1 next line", "One\xC2\x85.\n", "texts.txt:1: control character U+0085"},
      {"line separator", "One\xE2\x80\xA8.\n", "texts.txt:1: line separator U+2028"},
      {"stray continuation byte", "One\x80.\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"truncated sequence", "One\xE2\x80\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"overlong form", "One\xC0\xAF.\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"surrogate", "One\xED\xA0\x80.\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"past U+10FFFF", "One\xF4\x90\x80\x80.\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"Latin-1 text", "Caf\xE9.\n", "texts.txt:1: invalid UTF-8 at byte 4"},
      {"unended last line", "One.\nTwo.", "texts.txt:2: last line does not end with a line break"},
      {"empty file", "", "texts.txt: holds no quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Positions in the expected messages count from 1, and starts_with lets the reader add text
    // after them. The second faultOf runs only to print the whole message when the check fails.
    EXPECT_TRUE(faultOf(c.content).starts_with(c.message)) << faultOf(c.content);
  }
}

TEST_F(QuoteFile, ReportsEveryBadLineNotOnlyTheFirst) {
  EXPECT_EQ(faultOf("One.\n\nThree.\nFo\tur.\n"),
            "texts.txt:2: empty line\ntexts.txt:4: tab at character 3");
}

TEST_F(QuoteFile, NamesAMissingFile) {
  try {
    readQuoteFile(folder_ / "love.txt");
    FAIL() << "a missing file was read";
  } catch (const quote_data::QuoteFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              (folder_ / "love.txt").string() + ": cannot open: No such file or directory");
  }
}

}  // namespace
