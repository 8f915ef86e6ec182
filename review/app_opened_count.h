#pragma once

#include <string_view>

// The Get Started counter: how many times the home screen's Get Started was tapped, kept in the
// user defaults, and the rule that turns some counts into a store-review request.
inline constexpr std::string_view kAppOpenedCountKey = "APP_OPENED_COUNT";

// Adds one to the stored count; an absent count (or one of another kind) becomes 1.
void incrementAppOpenedCount();

// Asks for a store review when the stored count is 2 or a multiple of 5; prints the count
// otherwise. An absent count is stored as 1 and nothing else happens.
void requestReviewIfNeeded();

// Asks the store for a review: in the first foreground-active window scene on system 14 and
// later, without a scene before.
void requestStoreReview();
