#pragma once

#include <cstdint>

// Keys by their USB HID usage, as a hardware keyboard reports them; only the keys something
// here answers are named.
enum UIKeyboardHIDUsage : long {
  UIKeyboardHIDUsageKeyboardEscape = 0x29,
  UIKeyboardHIDUsageKeyboardSpacebar = 0x2C,
  UIKeyboardHIDUsageKeyboardPageUp = 0x4B,
  UIKeyboardHIDUsageKeyboardPageDown = 0x4E,
  UIKeyboardHIDUsageKeyboardRightArrow = 0x4F,
  UIKeyboardHIDUsageKeyboardLeftArrow = 0x50,
  UIKeyboardHIDUsageKeyboardDownArrow = 0x51,
  UIKeyboardHIDUsageKeyboardUpArrow = 0x52,
};

using UIKeyModifierFlags = std::uint32_t;
inline constexpr UIKeyModifierFlags UIKeyModifierShift = 1 << 17;
inline constexpr UIKeyModifierFlags UIKeyModifierControl = 1 << 18;
inline constexpr UIKeyModifierFlags UIKeyModifierAlternate = 1 << 19;
inline constexpr UIKeyModifierFlags UIKeyModifierCommand = 1 << 20;

// One press of a key on a hardware keyboard.
struct UIKey {
  UIKeyboardHIDUsage keyCode;
  UIKeyModifierFlags modifierFlags = 0;
};
