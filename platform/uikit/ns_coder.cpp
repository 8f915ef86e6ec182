/*
 * Reads typed values from the coder's key map for objects being decoded. Every typed getter goes
 * through decode, which returns nothing for a missing key without complaint. For a key that holds
 * another type, decode records a failure and also returns nothing. The getters then fall back to
 * zero or empty values, and only the first failure is kept.
 */
#include "platform/uikit/ns_coder.h"

#include <utility>

template <class T>
std::optional<T> NSCoder::decode(std::string_view key, const char* typeName) {
  const auto found = values_.find(key);
  if (found == values_.end())
    return std::nullopt;
  // A key that is present but holds another alternative of the variant counts as a failure, not as
  // absent.
  if (const T* value = std::get_if<T>(&found->second))
    return *value;
  failWithError("The archived value for '" + std::string(key) + "' is not " + typeName + ".");
  return std::nullopt;
}

bool NSCoder::decodeBoolForKey(std::string_view key) {
  return decode<bool>(key, "a boolean").value_or(false);
}

long NSCoder::decodeIntegerForKey(std::string_view key) {
  return decode<long>(key, "an integer").value_or(0);
}

// Whole numbers are archived as long, so they are converted here before decode sees a type
// mismatch; e.g. 3 reads as 3.0.
double NSCoder::decodeDoubleForKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end())
    if (const long* whole = std::get_if<long>(&found->second))
      return static_cast<double>(*whole);
  return decode<double>(key, "a number").value_or(0);
}

// Stays optional, so a missing or mismatched key gives none rather than an empty string.
std::optional<std::string> NSCoder::decodeStringForKey(std::string_view key) {
  return decode<std::string>(key, "a string");
}

CGSize NSCoder::decodeCGSizeForKey(std::string_view key) {
  return decode<CGSize>(key, "a size").value_or(CGSizeZero);
}

CGRect NSCoder::decodeCGRectForKey(std::string_view key) {
  return decode<CGRect>(key, "a rectangle").value_or(CGRectZero);
}

UIEdgeInsets NSCoder::decodeUIEdgeInsetsForKey(std::string_view key) {
  return decode<UIEdgeInsets>(key, "edge insets").value_or(UIEdgeInsets{});
}

void NSCoder::failWithError(std::string description) {
  // Later failures are dropped, so error() always describes the first one.
  if (!error_)
    error_ = std::move(description);
}
