#include "platform/host/ui_application_main.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the platform's entry with a command line; none of these cases gets as far as a launch,
// so no delegate class needs to exist.
Outcome run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = UIApplicationMain(static_cast<int>(arguments.size()), argv.data(),
                                       std::nullopt, std::string("NoSuchDelegate"));
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  return {status, std::move(out), std::move(err)};
}

TEST(CommandLine, HelpListsEveryOptionAndEnvironmentVariableAndExitsZero) {
  const Outcome outcome = run({"quotes", "--help"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  for (const char* name :
       {"--device=", "--scale=", "--system-version=", "--tracking=", "--host=", "--tour=",
        "--bundle=", "--config-dir=", "QUOTES_DEVICE", "QUOTES_SCALE", "QUOTES_SYSTEM_VERSION",
        "QUOTES_TRACKING", "QUOTES_HOST", "QUOTES_BUNDLE", "XDG_CONFIG_HOME", "--help"}) {
    EXPECT_NE(outcome.out.find(name), std::string::npos) << name;
  }
}

// Each mistake ends the start with status 2 and one line on stderr that names what was wrong;
// nothing starts with defaults instead.
TEST(CommandLine, AMistakeIsOneLineNamingItAndStatusTwo) {
  ::unsetenv("QUOTES_SCALE");
  const struct {
    const char* argument;
    const char* named;
  } cases[] = {
      {"--scale=abc", "--scale"},    {"--scale", "--scale"}, {"--device=9x9", "--device"},
      {"--colour=red", "--colour"},  {"-x", "-x"},           {"stray", "stray"},
      {"--tracking=maybe", "maybe"},
  };
  for (const auto& [argument, named] : cases) {
    SCOPED_TRACE(argument);
    const Outcome outcome = run({"quotes", argument});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_NE(outcome.err.find(named), std::string::npos) << outcome.err;
  }
}

}  // namespace
