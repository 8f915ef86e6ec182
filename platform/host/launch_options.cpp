/*
 * Builds LaunchOptions from environment variables and then from command-line arguments, from one
 * table that pairs each option with its variable, its description and its validation. parse starts
 * from the defaults and picks the host by whether a display variable is set. It then applies every
 * set variable and walks the arguments, applying and removing those that match and keeping the
 * rest, in order, for the application. Because arguments come after variables, an option overrides
 * its variable. The first rejected value stops parsing with a message naming the option or
 * variable and what it takes.
 */
#include "platform/host/launch_options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// from_chars must consume the whole text and give a finite value: "12" gives 12, while "12px", ""
// and "+3" give nothing, and "inf" or "nan" are parsed but dropped by isfinite.
std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Splits at the first 'x', and each side must be a number from 100 to 4000: "375x667" gives 375 by
// 667, while "375x50", "375", "x667" and "375x667x1" give nothing.
std::optional<CGSize> parseSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos)
    return std::nullopt;
  const auto width = parseNumber(text.substr(0, x));
  const auto height = parseNumber(text.substr(x + 1));
  if (!width || !height || *width < 100 || *height < 100 || *width > 4000 || *height > 4000) {
    return std::nullopt;
  }
  return CGSize{*width, *height};
}

// One platform setting. apply writes the value into the options and returns true, or returns false
// and leaves the options unchanged when it rejects the value.
struct Setting {
  const char* option;    // --name=value
  const char* variable;  // the environment variable that stands in when the option is absent
  const char* expected;  // for the error message
  // A null variable means the setting comes only from the command line; the environment pass skips
  // it.
  std::function<bool(LaunchOptions&, std::string_view)> apply;
};

const std::vector<Setting>& settings() {
  // Built once, on the first call. Its order is the order in which variables are applied and
  // options are tried against each argument.
  static const std::vector<Setting> table = {
      {"--device", "QUOTES_DEVICE", "WIDTHxHEIGHT in points, 100 to 4000 each, e.g. 375x667",
       [](LaunchOptions& o, std::string_view v) {
         const auto size = parseSize(v);
         if (size)
           o.deviceSize = *size;
         return size.has_value();
       }},
      {"--scale", "QUOTES_SCALE", "a number from 1 to 4",
       [](LaunchOptions& o, std::string_view v) {
         const auto scale = parseNumber(v);
         if (!scale || *scale < 1 || *scale > 4)
           return false;
         o.scale = *scale;
         return true;
       }},
      {"--system-version", "QUOTES_SYSTEM_VERSION", "a version such as 13, 14.0 or 17.2.1",
       [](LaunchOptions& o, std::string_view v) {
         const auto version = NSProcessInfo::parseVersion(v);
         if (version)
           o.systemVersion = *version;
         return version.has_value();
       }},
      {"--tracking", "QUOTES_TRACKING", "not-determined, restricted, denied or authorized",
       [](LaunchOptions& o, std::string_view v) {
         using Status = ATTrackingManagerAuthorizationStatus;
         static constexpr std::pair<std::string_view, Status> names[] = {
             {"not-determined", Status::notDetermined},
             {"restricted", Status::restricted},
             {"denied", Status::denied},
             {"authorized", Status::authorized}};
         for (const auto& [name, status] : names) {
           if (v == name) {
             o.trackingStatus = status;
             return true;
           }
         }
         return false;
       }},
      {"--host", "QUOTES_HOST", "window or headless",
       [](LaunchOptions& o, std::string_view v) {
         if (v != "window" && v != "headless")
           return false;
         o.host = v == "window" ? HostKind::window : HostKind::headless;
         // Only --host and QUOTES_HOST set hostChosen.
         o.hostChosen = true;
         return true;
       }},
      {"--tour", nullptr, "a folder",
       [](LaunchOptions& o, std::string_view v) {
         if (v.empty())
           return false;
         o.tourFolder = std::filesystem::path(v);
         // --tour forces headless without setting hostChosen, and argument order decides:
         // "--tour=shots --host=window" ends with window, while "--host=window --tour=shots" ends
         // headless with hostChosen still true.
         o.host = HostKind::headless;
         return true;
       }},
      {"--bundle", "QUOTES_BUNDLE", "a folder",
       [](LaunchOptions& o, std::string_view v) {
         if (v.empty())
           return false;
         o.bundle = std::filesystem::path(v);
         return true;
       }},
      {"--config-dir", nullptr, "a folder",
       [](LaunchOptions& o, std::string_view v) {
         if (v.empty())
           return false;
         o.configFolder = std::filesystem::path(v);
         return true;
       }},
  };
  return table;
}

// A display counts as present when either variable is set and non-empty; nothing here checks that
// it answers.
bool hasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(std::vector<std::string>& arguments,
                                                  std::string& error) {
  LaunchOptions options;
  // The display-based default is set first, so any variable or option can replace it.
  options.host = hasDisplay() ? HostKind::window : HostKind::headless;
  const auto apply = [&](const Setting& setting, std::string_view value, std::string_view from) {
    if (setting.apply(options, value))
      return true;
    error =
        std::string(from) + " takes " + setting.expected + ", not \"" + std::string(value) + "\"";
    return false;
  };
  // The environment is applied before the arguments, so an option given on the command line
  // overwrites what its variable set.
  for (const Setting& setting : settings()) {
    if (setting.variable == nullptr)
      continue;
    // An empty variable counts as unset.
    if (const char* value = std::getenv(setting.variable); value != nullptr && *value != '\0') {
      if (!apply(setting, value, setting.variable))
        return std::nullopt;
    }
  }
  std::vector<std::string> rest;
  // arguments[0] is kept as the program name even if it looks like an option.
  if (!arguments.empty())
    rest.push_back(arguments.front());
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Help is remembered and removed, but parsing goes on, so a bad option later on still fails.
    if (argument == "--help" || argument == "-h") {
      options.help = true;
      continue;
    }
    const Setting* matched = nullptr;
    std::string_view value;
    for (const Setting& setting : settings()) {
      const std::string_view name = setting.option;
      // A bare name such as "--scale" is an error, not a pass-through. "--scale=" reaches apply
      // with an empty value and is rejected there.
      if (argument == name) {
        error = std::string(name) + " needs a value after '=': " + setting.expected;
        return std::nullopt;
      }
      // The '=' check keeps "--devices=1" from matching "--device". Unmatched arguments such as
      // "-x" or "--other=1" are kept for the application.
      if (argument.starts_with(name) && argument.size() > name.size() &&
          argument[name.size()] == '=') {
        matched = &setting;
        value = std::string_view(argument).substr(name.size() + 1);
        break;
      }
    }
    if (matched == nullptr) {
      rest.push_back(argument);
    } else if (!apply(*matched, value, matched->option)) {
      return std::nullopt;
    }
  }
  // Only the arguments that were not consumed remain, in their original order; an error return
  // leaves the vector as it was.
  arguments = std::move(rest);
  return options;
}

const char* LaunchOptions::usage() {
  return "Usage: quotes [OPTION]...\n"
         "Shows the quotes in a phone-sized window, or runs a headless tour where there is no\n"
         "display. Each option can also come from its environment variable; the option wins.\n"
         "\n"
         "  --device=WxH            QUOTES_DEVICE          screen size in points (default "
         "375x812)\n"
         "  --scale=N               QUOTES_SCALE           pixels per point, 1 to 4 (default 1)\n"
         "  --system-version=V      QUOTES_SYSTEM_VERSION  the system version the app sees\n"
         "                                                 (default 17.0)\n"
         "  --tracking=STATUS       QUOTES_TRACKING        the answer every tracking request "
         "gets:\n"
         "                                                 not-determined (default), restricted,\n"
         "                                                 denied or authorized\n"
         "  --host=window|headless  QUOTES_HOST            a desktop window, or off-screen "
         "(default:\n"
         "                                                 a window when a display answers, else\n"
         "                                                 the headless tour; --host=window never\n"
         "                                                 falls back)\n"
         "  --tour=FOLDER                                  run the headless tour, one screenshot "
         "per\n"
         "                                                 step (default: a new folder in "
         "$TMPDIR)\n"
         "  --bundle=FOLDER         QUOTES_BUNDLE          the bundle: assets, fonts, manifest\n"
         "                                                 (default: the executable's folder;\n"
         "                                                 installed, ../share/quotes beside it)\n"
         "  --config-dir=FOLDER     XDG_CONFIG_HOME        settings are kept in\n"
         "                                                 FOLDER/quotes/defaults.json\n"
         "                                                 (default ~/.config)\n"
         "  --help                                         show this and exit\n";
}

}  // namespace platform
