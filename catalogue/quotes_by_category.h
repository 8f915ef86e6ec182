#pragma once

#include <span>
#include <string_view>
#include <vector>

// One category's quotes in reading order; the texts are constant data of the program.
using QuoteList = std::span<const std::string_view>;

// The whole catalogue: one list per category, indexed like the category list's rows (dreams,
// friendship, funny, good morning, good night, hard work, heart broken, karma, love, motivation,
// success). Built on first use, safely when several threads arrive at once; every call returns the
// same lists, which never change.
const std::vector<QuoteList>& quotesByCategory();
