#pragma once

// Taps Get Started over and over (for ever when `times` is negative) against the settings file,
// as an instance of the app would, and after each tap writes the count it stored to `out`, one
// line with one write each, so that a kill never leaves half a number. Returns an exit status.
int countTaps(const char* settingsFile, long times, int out);
