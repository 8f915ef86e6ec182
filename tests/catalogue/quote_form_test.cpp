/*
 * Checks the form of every catalogue text against the expectations in category_table.h. One
 * parameterised fixture runs per category to check its count, its shortest and longest lengths,
 * and that each text stays within the allowed characters and spacing. formFaults walks a text byte
 * by byte, skipping allowed ASCII and typographic marks. It uses describeCharacterAt to name
 * anything else and how far to skip. Two further tests check the catalogue as a whole: only one
 * text may begin with a space, and it must be a love text; no text may repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/quotes_by_category.h"
#include "tests/catalogue/category_table.h"

namespace {

using catalogue_test::characterCount;
using catalogue_test::kCategories;
using catalogue_test::textLocation;

// Beyond ASCII letters, digits and the space, a text may use twelve ASCII marks and six typographic
// ones (’ – ‘ … — “). None of these characters decomposes or combines with a neighbour, so a text
// made only of them is valid UTF-8 and already in NFC: checking the repertoire checks both.
constexpr std::string_view kAsciiMarks = "!%&'*,-./:;?";
// Matched by byte prefix in formFaults, so each entry must be the full UTF-8 sequence of its mark.
constexpr std::array<std::string_view, 6> kTypographicMarks{
    "\xE2\x80\x99", "\xE2\x80\x93", "\xE2\x80\x98", "\xE2\x80\xA6", "\xE2\x80\x94", "\xE2\x80\x9C"};

bool isAllowedAscii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         kAsciiMarks.find(c) != std::string_view::npos;
}

// 16 bytes is enough for both formats used: "0xFF" and at most "U+1FFFFF" from a 4-byte sequence.
std::string hex(unsigned value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Names the character that starts at text[at] for its writer, and says how many bytes it spans.
std::pair<std::string, std::size_t> describeCharacterAt(std::string_view text, std::size_t at) {
  // ASCII is named readably: the double quote, tab and line breaks by name, other controls in hex,
  // and anything else as itself in quotes.
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    switch (lead) {
      case '"':
        return {"an ASCII double quote", 1};
      case '\t':
        return {"a tab", 1};
      case '\n':
      case '\r':
        return {"a line break", 1};
      default:
        if (lead < 0x20 || lead == 0x7F) {
          return {"control character " + hex(lead, "0x%02X"), 1};
        }
        return {std::string("'") + static_cast<char>(lead) + "'", 1};
    }
  }
  // Lead byte 0xC0–0xDF starts 2 bytes, 0xE0–0xEF starts 3 and 0xF0–0xF7 starts 4. A stray
  // continuation byte (0x80–0xBF) or 0xF8 and above gets length 0.
  const std::size_t length = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0) {
    return {"invalid UTF-8 byte " + hex(lead, "0x%02X"), 1};
  }
  // Keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t value = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    // Reading past the end yields 0, which fails the continuation test, so a cut-off sequence is
    // reported as its lead byte alone and only that byte is skipped.
    const auto next = at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    if ((next & 0xC0) != 0x80) {
      return {"invalid UTF-8 byte " + hex(lead, "0x%02X"), 1};
    }
    value = (value << 6) | (next & 0x3Fu);
  }
  // Example: lead 0xC3 then 0xA9 gives (0x03 << 6) | 0x29 = 0xE9, printed as U+00E9, spanning 2
  // bytes.
  return {hex(value, "U+%04X"), length};
}

// Every way in which a text breaks the catalogue's form, apart from its length.
std::vector<std::string> formFaults(std::string_view text) {
  std::vector<std::string> faults;
  // The position advances by the length of each character or mark, so a multi-byte character is
  // reported once, not once per byte.
  for (std::size_t at = 0; at < text.size();) {
    if (isAllowedAscii(text[at])) {
      ++at;
      continue;
    }
    const auto mark = std::ranges::find_if(
        kTypographicMarks, [&](std::string_view m) { return text.substr(at).starts_with(m); });
    if (mark != kTypographicMarks.end()) {
      at += mark->size();
      continue;
    }
    const auto [name, length] = describeCharacterAt(text, at);
    faults.push_back(name + " at byte " + std::to_string(at + 1));
    at += length;
  }
  // Reported once however many double spaces the text holds. A leading space is not a fault here;
  // a whole-catalogue test below handles it.
  if (text.find("  ") != std::string_view::npos) {
    faults.push_back("two spaces in a row");
  }
  if (!text.empty() && text.back() == ' ') {
    faults.push_back("trailing white space");
  }
  return faults;
}

// GoogleTest parameter names allow only letters, digits and underscores, so "good-morning" becomes
// good_morning.
std::string categoryTestName(const testing::TestParamInfo<std::size_t>& info) {
  std::string name(kCategories[info.param].name);
  std::ranges::replace(name, '-', '_');
  return name;
}

class CategoryForm : public testing::TestWithParam<std::size_t> {
 protected:
  const catalogue_test::CategoryForm& expected() const { return kCategories[GetParam()]; }
  // at() throws for an index past the catalogue's lists rather than reading beyond them.
  QuoteList quotes() const { return quotesByCategory().at(GetParam()); }
};

// A text outside the category's range is reported on its own, so that a writer sees every one.
TEST_P(CategoryForm, HoldsItsCountAndItsShortestAndLongestText) {
  const QuoteList quotes = this->quotes();
  EXPECT_EQ(quotes.size(), expected().count);
  // The count check comes first so a wrong count is still reported; the assertion then guards
  // quotes[0], which the loop uses as its starting shortest and longest.
  ASSERT_FALSE(quotes.empty());

  std::size_t shortest = 0;
  std::size_t longest = 0;
  for (std::size_t position = 0; position < quotes.size(); ++position) {
    const std::size_t length = characterCount(quotes[position]);
    if (length < expected().shortest || length > expected().longest) {
      ADD_FAILURE() << textLocation(GetParam(), position) << ": " << length
                    << " characters, outside " << expected().shortest << ".." << expected().longest
                    << ": " << quotes[position];
    }
    // Strict comparisons keep the first of several equally short or equally long texts.
    if (length < characterCount(quotes[shortest])) {
      shortest = position;
    }
    if (length > characterCount(quotes[longest])) {
      longest = position;
    }
  }
  EXPECT_EQ(characterCount(quotes[shortest]), expected().shortest)
      << "shortest text, " << textLocation(GetParam(), shortest) << ": " << quotes[shortest];
  EXPECT_EQ(characterCount(quotes[longest]), expected().longest)
      << "longest text, " << textLocation(GetParam(), longest) << ": " << quotes[longest];
}

TEST_P(CategoryForm, EveryTextKeepsToTheRepertoireAndSpacing) {
  const QuoteList quotes = this->quotes();
  for (std::size_t position = 0; position < quotes.size(); ++position) {
    for (const std::string& fault : formFaults(quotes[position])) {
      ADD_FAILURE() << textLocation(GetParam(), position) << ": " << fault << ": "
                    << quotes[position];
    }
  }
}

// One instance per category index, 0 to 10.
INSTANTIATE_TEST_SUITE_P(Catalogue, CategoryForm,
                         testing::Range<std::size_t>(0, kCategories.size()), categoryTestName);

TEST(CatalogueForm, OneTextBeginsWithASpaceAndItIsALoveText) {
  std::vector<std::string> beginningWithSpace;
  std::size_t loveTexts = 0;
  const auto& lists = quotesByCategory();
  for (std::size_t category = 0; category < lists.size(); ++category) {
    for (std::size_t position = 0; position < lists[category].size(); ++position) {
      if (lists[category][position].starts_with(' ')) {
        beginningWithSpace.push_back(textLocation(category, position));
        // Exactly one leading-space text must come from love; any leading-space text elsewhere
        // fails the location check below.
        loveTexts += category == catalogue_test::kLoveIndex ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(loveTexts, 1u) << "texts of love beginning with a space";
  for (const std::string& location : beginningWithSpace) {
    EXPECT_TRUE(location.starts_with("love.txt:")) << location << " begins with a space";
  }
}

TEST(CatalogueForm, EveryTextIsDistinct) {
  // emplace keeps the first location seen, so every later copy is reported against that first one.
  std::unordered_map<std::string_view, std::string> firstSeen;
  const auto& lists = quotesByCategory();
  for (std::size_t category = 0; category < lists.size(); ++category) {
    for (std::size_t position = 0; position < lists[category].size(); ++position) {
      const std::string_view text = lists[category][position];
      const auto [earlier, added] = firstSeen.emplace(text, textLocation(category, position));
      if (!added) {
        ADD_FAILURE() << textLocation(category, position) << " repeats " << earlier->second << ": "
                      << text;
      }
    }
  }
}

}  // namespace
