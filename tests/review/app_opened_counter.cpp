// A second instance of the app for the review tests: taps Get Started over and over (for ever,
// or the given number of times) against the given settings file, writing each count it stored
// to stdout.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/review/tap_counter.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: app_opened_counter SETTINGS_FILE [TIMES]\n");
    return 2;
  }
  return countTaps(argv[1], argc > 2 ? std::atol(argv[2]) : -1, STDOUT_FILENO);
}
