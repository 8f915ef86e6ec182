/*
 * Tests LaunchOptions::parse, which takes its own "--name=value" options out of the argument list
 * and fills a LaunchOptions. Values missing from the command line come from QUOTES_* variables,
 * and the display variables only choose the default host. A bad value gives no options and an
 * error naming the option or variable. The fixture clears those variables before each test, so
 * each test sets only what it needs.
 */
#include "platform/host/launch_options.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

using platform::HostKind;
using platform::LaunchOptions;

// Clears the variables the options read, and restores nothing: tests set what they need.
class Options : public ::testing::Test {
 protected:
  // Includes the display variables, which decide the default host.
  void SetUp() override {
    for (const char* name :
         {"QUOTES_DEVICE", "QUOTES_SCALE", "QUOTES_SYSTEM_VERSION", "QUOTES_HOST", "QUOTES_BUNDLE",
          "QUOTES_TRACKING", "DISPLAY", "WAYLAND_DISPLAY"}) {
      ::unsetenv(name);
    }
  }
  // Clears the error first, so every check sees only the message from this parse.
  std::optional<LaunchOptions> parse(std::vector<std::string>& arguments) {
    error_.clear();
    return LaunchOptions::parse(arguments, error_);
  }
  std::string error_;
};

TEST_F(Options, ConsumesItsOwnOptionsAndLeavesTheRest) {
  std::vector<std::string> arguments = {"quotes",    "--device=375x667",    "--keep",
                                        "--scale=2", "--system-version=13", "--host=headless",
                                        "other"};
  const auto options = parse(arguments);
  ASSERT_TRUE(options) << error_;
  // Recognised options are removed, while unknown options and plain arguments keep their order.
  EXPECT_EQ(arguments, (std::vector<std::string>{"quotes", "--keep", "other"}));
  EXPECT_EQ(options->deviceSize, (CGSize{375, 667}));
  EXPECT_EQ(options->scale, 2);
  EXPECT_EQ(options->systemVersion, (NSOperatingSystemVersion{13, 0, 0}));
  EXPECT_EQ(options->host, HostKind::headless);
  // hostChosen is true only when the host was asked for, unlike the display-based default below.
  EXPECT_TRUE(options->hostChosen) << "no fall-back from a host asked for";
}

TEST_F(Options, DefaultsFollowTheDisplayAndTheEnvironmentYieldsToTheCommandLine) {
  std::vector<std::string> none = {"quotes"};
  // With no display set, the default host is headless.
  EXPECT_EQ(parse(none)->host, HostKind::headless);
  ::setenv("DISPLAY", ":7", 1);
  EXPECT_EQ(parse(none)->host, HostKind::window);
  EXPECT_FALSE(parse(none)->hostChosen) << "the display's presence is no choice";
  // With no device option, the size defaults to 375 × 812.
  EXPECT_EQ(parse(none)->deviceSize, (CGSize{375, 812}));

  ::setenv("QUOTES_SCALE", "3", 1);
  std::vector<std::string> arguments = {"quotes", "--scale=2"};
  // The command line's 2 beats the variable's 3, which applies only when no option is given.
  EXPECT_EQ(parse(arguments)->scale, 2);
  EXPECT_EQ(parse(none)->scale, 3);

  std::vector<std::string> tour = {"quotes", "--tour=shots"};
  const auto toured = parse(tour);
  // Asking for a tour forces the headless host.
  EXPECT_EQ(toured->host, HostKind::headless) << "a tour always runs headless";
  EXPECT_EQ(toured->tourFolder, std::filesystem::path("shots"));
}

TEST_F(Options, RejectsValuesItCannotTakeWithAMessageNamingTheOption) {
  const char* bad[] = {"--device=375",      "--device=375x0",       "--device=axb",
                       "--scale=0.5",       "--scale=two",          "--scale=nan",
                       "--system-version=", "--system-version=x.1", "--host=tv",
                       "--tour=",           "--tracking=yes",       "--tracking=Authorized"};
  for (const char* argument : bad) {
    SCOPED_TRACE(argument);
    std::vector<std::string> arguments = {"quotes", argument};
    EXPECT_FALSE(parse(arguments));
    // The name is the text before '=', so each message must contain, for example, "--scale" or
    // "--system-version".
    const std::string name(argument, std::string_view(argument).find('='));
    EXPECT_NE(error_.find(name), std::string::npos) << error_;
  }
  ::setenv("QUOTES_HOST", "phone", 1);
  std::vector<std::string> none = {"quotes"};
  EXPECT_FALSE(parse(none));
  EXPECT_NE(error_.find("QUOTES_HOST"), std::string::npos);
}

TEST_F(Options, TrackingStatusComesFromTheOptionOrTheEnvironment) {
  using Status = ATTrackingManagerAuthorizationStatus;
  std::vector<std::string> none = {"quotes"};
  // Nothing given means notDetermined.
  EXPECT_EQ(parse(none)->trackingStatus, Status::notDetermined);
  const std::pair<const char*, Status> cases[] = {{"not-determined", Status::notDetermined},
                                                  {"restricted", Status::restricted},
                                                  {"denied", Status::denied},
                                                  {"authorized", Status::authorized}};
  for (const auto& [name, status] : cases) {
    SCOPED_TRACE(name);
    std::vector<std::string> arguments = {"quotes", std::string("--tracking=") + name};
    EXPECT_EQ(parse(arguments)->trackingStatus, status);
    ::setenv("QUOTES_TRACKING", name, 1);
    EXPECT_EQ(parse(none)->trackingStatus, status);
  }
  std::vector<std::string> arguments = {"quotes", "--tracking=denied"};
  EXPECT_EQ(parse(arguments)->trackingStatus, Status::denied) << "the option beats the variable";
  ::setenv("QUOTES_TRACKING", "yes", 1);
  // An unknown variable value fails even with no option given.
  EXPECT_FALSE(parse(none));
  EXPECT_NE(error_.find("QUOTES_TRACKING"), std::string::npos);
}

}  // namespace
