#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue_test {

// What each category must hold. Lengths count characters (code points), as a reader sees them.
struct CategoryForm {
  std::string_view name;  // the category picture's name, which its text file also has
  std::size_t count;
  std::size_t shortest;
  std::size_t longest;
};

inline constexpr std::array<CategoryForm, 11> kCategories{{
    {"dreams", 61, 30, 304},
    {"friendship", 220, 26, 303},
    {"funny", 74, 31, 256},
    {"good-morning", 138, 27, 212},
    {"good-night", 126, 21, 232},
    {"hard-work", 135, 25, 335},
    {"heart-broken", 137, 26, 225},
    {"karma", 113, 29, 280},
    {"love", 125, 20, 184},
    {"motivation", 132, 22, 185},
    {"success", 163, 40, 344},
}};

inline constexpr std::size_t kLoveIndex = 8;
inline constexpr std::size_t kSuccessIndex = 10;

// Where a writer finds a text: its file and line.
inline std::string textLocation(std::size_t category, std::size_t position) {
  return std::string(kCategories[category].name) + ".txt:" + std::to_string(position + 1);
}

// Characters in a UTF-8 text: every byte but the continuation bytes starts one.
inline std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace catalogue_test
