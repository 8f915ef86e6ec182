/*
 * Checks the per-category quote lists from quotesByCategory against the category text files and
 * against the constant texts in catalogue::quoteTexts. textFileLines reads a category file and
 * splits it on newlines so each list can be compared with its file line by line. Fixed numbers pin
 * the list count, the total number of quotes and the longest text. An address comparison shows
 * that each list refers to the same storage as the constant texts, and that repeated calls return
 * one object.
 */
#include "catalogue/quotes_by_category.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "catalogue/quote_texts.h"
#include "tests/catalogue/category_table.h"

namespace {

using catalogue_test::kCategories;

// The lines of a category's text file, exactly as written.
std::vector<std::string> textFileLines(std::string_view category) {
  const std::string path = std::string(QUOTES_TEXT_FOLDER) + "/" + std::string(category) + ".txt";
  // Binary mode reads the bytes untranslated, so a carriage return before a newline stays part of
  // its line.
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened marks the test failed, but the function goes on and returns no
  // lines.
  EXPECT_TRUE(in) << "cannot open " << path;
  const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < content.size();) {
    // find gives npos when no newline is left, so min caps the end at the content size. For "a\nb"
    // the lines are "a" and "b". A trailing newline adds no empty last line, while "a\n\nb" keeps
    // its empty middle line.
    const std::size_t end = std::min(content.find('\n', start), content.size());
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(QuotesByCategory, HoldsElevenListsOf1424QuotesInAll) {
  const auto& lists = quotesByCategory();
  ASSERT_EQ(lists.size(), 11u);
  const std::size_t total =
      std::accumulate(lists.begin(), lists.end(), std::size_t{0},
                      [](std::size_t sum, QuoteList l) { return sum + l.size(); });
  EXPECT_EQ(total, 1424u);
}

// Every byte of every text, escapes and a leading space included, survives the trip from the text
// files into the program, in file order.
TEST(QuotesByCategory, HoldsTheTextFilesLineForLine) {
  const auto& lists = quotesByCategory();
  ASSERT_EQ(lists.size(), kCategories.size());
  for (std::size_t category = 0; category < lists.size(); ++category) {
    SCOPED_TRACE(kCategories[category].name);
    const std::vector<std::string> lines = textFileLines(kCategories[category].name);
    // ranges::equal compares each text with the line at the same position, and a difference in
    // count also fails.
    EXPECT_TRUE(std::ranges::equal(lists[category], lines));
  }
}

TEST(QuotesByCategory, LongestTextOf344CharactersComesBackWhole) {
  const QuoteList success = quotesByCategory().at(catalogue_test::kSuccessIndex);
  // characterCount is the projection, so length is measured as that helper counts it. max_element
  // returns the first of several equal maxima.
  const auto longest = std::ranges::max_element(success, {}, catalogue_test::characterCount);
  ASSERT_NE(longest, success.end());
  EXPECT_EQ(catalogue_test::characterCount(*longest), 344u);
  const std::vector<std::string> lines = textFileLines("success");
  // The lists hold the file's lines in order, so an index in the list is also a line index in
  // success.txt.
  const auto position = static_cast<std::size_t>(longest - success.begin());
  ASSERT_LT(position, lines.size());
  EXPECT_EQ(*longest, lines[position]);
}

// Later reads give the very same lists, and the lists point into the constant texts: nothing was
// copied.
TEST(QuotesByCategory, EveryReadReturnsTheSameListsOverTheConstantTexts) {
  const auto& first = quotesByCategory();
  const auto& second = quotesByCategory();
  // The two addresses are compared, not the contents, so both calls must return one object.
  EXPECT_EQ(&first, &second);
  ASSERT_EQ(first.size(), catalogue::quoteTexts.size());
  for (std::size_t category = 0; category < first.size(); ++category) {
    // Equal data pointers and sizes mean each list refers to the same characters as the constant
    // text.
    EXPECT_EQ(first[category].data(), catalogue::quoteTexts[category].data());
    EXPECT_EQ(first[category].size(), catalogue::quoteTexts[category].size());
  }
}

}  // namespace
