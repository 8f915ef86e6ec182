#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/quotes_by_category.h"
#include "tests/catalogue/category_table.h"

namespace {

using catalogue_test::textLocation;

// Words compared without case and without the punctuation around them, so that "Rest." and
// "rest!" are the same word; each distinct word is numbered once.
class WordNumbers {
 public:
  std::vector<int> of(std::string_view text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string_view::npos) {
        end = text.size();
      }
      const std::string word = normalised(text.substr(start, end - start));
      if (!word.empty()) {
        numbers.push_back(numbers_.emplace(word, static_cast<int>(numbers_.size())).first->second);
      }
      start = end + 1;
    }
    return numbers;
  }

 private:
  static std::string normalised(std::string_view word) {
    std::string plain;
    for (std::size_t at = 0; at < word.size(); ++at) {
      // Both typographic single quotes count as the ASCII apostrophe.
      if (word.substr(at).starts_with("\xE2\x80\x99") ||
          word.substr(at).starts_with("\xE2\x80\x98")) {
        plain += '\'';
        at += 2;
      } else {
        const char c = word[at];
        plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      }
    }
    const auto isWordByte = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    const auto first = std::ranges::find_if(plain, isWordByte);
    const auto last = std::find_if(plain.rbegin(), plain.rend(), isWordByte).base();
    return first < last ? std::string(first, last) : std::string();
  }

  std::unordered_map<std::string, int> numbers_;
};

// Edit distance between two word sequences (words inserted, removed or replaced), exact up to
// limit; anything larger comes back as limit + 1. Rows stop as soon as every cell passes the limit,
// which for unrelated texts is after a few words.
int boundedWordDistance(const std::vector<int>& a, const std::vector<int>& b, int limit) {
  const int beyond = limit + 1;
  std::vector<int> previous(b.size() + 1);
  std::vector<int> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) {
    previous[j] = std::min(static_cast<int>(j), beyond);
  }
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = std::min(static_cast<int>(i), beyond);
    int rowSmallest = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({replace, previous[j] + 1, current[j - 1] + 1, beyond});
      rowSmallest = std::min(rowSmallest, current[j]);
    }
    if (rowSmallest > limit) {
      return beyond;
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

struct Text {
  std::size_t category;
  std::size_t position;
  std::string_view text;
  std::vector<int> words;
};

// A reader paging a category should not meet the same thought twice with a word or two changed.
// Texts are sorted by word count, so each is only compared with those of about its length.
TEST(CatalogueForm, NoTwoTextsDifferInOnlyAWordOrTwo) {
  constexpr int kMostChangedWords = 2;
  constexpr std::size_t kMostWordCountDifference = 1;

  WordNumbers numbers;
  std::vector<Text> texts;
  const auto& lists = quotesByCategory();
  for (std::size_t category = 0; category < lists.size(); ++category) {
    for (std::size_t position = 0; position < lists[category].size(); ++position) {
      const std::string_view text = lists[category][position];
      texts.push_back({category, position, text, numbers.of(text)});
    }
  }
  std::ranges::sort(texts, {}, [](const Text& t) { return t.words.size(); });

  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1;
         j < texts.size() &&
         texts[j].words.size() <= texts[i].words.size() + kMostWordCountDifference;
         ++j) {
      // Identical texts are the distinctness test's to report.
      if (texts[i].text == texts[j].text) {
        continue;
      }
      const int distance = boundedWordDistance(texts[i].words, texts[j].words, kMostChangedWords);
      if (distance <= kMostChangedWords) {
        ADD_FAILURE() << textLocation(texts[i].category, texts[i].position) << " and "
                      << textLocation(texts[j].category, texts[j].position)
                      << (distance == 0 ? " differ only in case or punctuation"
                                        : " differ in " + std::to_string(distance) + " word(s)")
                      << ":\n  " << texts[i].text << "\n  " << texts[j].text;
      }
    }
  }
}

}  // namespace
