#pragma once

#include <array>
#include <span>
#include <string_view>

// The texts of fixtures/first.txt and fixtures/second.txt, compiled in by quote_data_generator.
extern const std::array<std::span<const std::string_view>, 2> fixtureTexts;
