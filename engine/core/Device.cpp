/*
 * Fills the device facts from text settings. The settings file and the command line both end in
 * Apply, which checks a value before storing it, so a refused one leaves the field unchanged and a
 * later accepted one replaces an earlier one. Refusals travel back as texts, and the remaining
 * lines or arguments are still applied.
 */
#include "engine/core/Device.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {

// The result is a view into the caller's text, so it must not outlive it. Dropping '\r' lets files
// with CRLF line ends read the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool ParseSize(std::string_view text, int& out) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number from 1 to 100000: "1080px" stops at 'p' and is refused, and so
  // is a number too large for int. `out` is written only after this check.
  if (ec != std::errc() || ptr != text.data() + text.size() || value <= 0 || value > 100000)
    return false;
  out = value;
  return true;
}

}  // namespace

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  // Relies on the enum values running from 0 without gaps and on the count matching them.
  // "Unknown" is itself a listed name, so it is found rather than giving nullopt.
  for (int i = 0; i < kSystemLanguageCount; ++i) {
    auto language = static_cast<SystemLanguage>(i);
    if (EnumText(language) == name) return language;
  }
  return std::nullopt;
}

std::string DeviceInfo::defaultDataPath() {
  // A variable that is set but empty counts as unset; otherwise the path would become "/raidgame"
  // at the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/raidgame";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/raidgame";
  return "./userdata";
}

std::string DeviceInfo::Apply(std::string_view key, std::string_view value) {
  std::string k(key);
  // Dashes become underscores, so "screen-width" and "screen_width" are the same key.
  for (char& c : k)
    if (c == '-') c = '_';
  value = Trim(value);
  if (k == "device_id") {
    if (value.empty()) return "device_id is empty";
    uniqueIdentifier = std::string(value);
  } else if (k == "language") {
    auto language = SystemLanguageFromName(value);
    if (!language) return "unknown language '" + std::string(value) + "'";
    systemLanguage = *language;
  } else if (k == "app_version") {
    if (value.empty()) return "app_version is empty";
    appVersion = std::string(value);
  } else if (k == "app_id") {
    if (value.empty()) return "app_id is empty";
    applicationIdentifier = std::string(value);
  } else if (k == "platform") {
    if (value.empty()) return "platform is empty";
    platform = std::string(value);
  } else if (k == "data_path") {
    if (value.empty()) return "data_path is empty";
    persistentDataPath = std::string(value);
  } else if (k == "screen_width") {
    if (!ParseSize(value, screenWidth)) return "bad screen_width '" + std::string(value) + "'";
  } else if (k == "screen_height") {
    if (!ParseSize(value, screenHeight)) return "bad screen_height '" + std::string(value) + "'";
  } else if (k == "ads_android_key") {
    // Unlike the identifiers above, an empty value is accepted here and clears the key.
    adsAndroidKey = std::string(value);
  } else if (k == "ads_ios_key") {
    adsIosKey = std::string(value);
  } else if (k == "ads_testing") {
    if (value == "1" || value == "true") {
      adsTesting = true;
    } else if (value == "0" || value == "false") {
      adsTesting = false;
    } else {
      return "bad ads_testing '" + std::string(value) + "'";
    }
  } else {
    return "unknown device setting '" + k + "'";
  }
  return {};
}

std::vector<std::string> DeviceInfo::LoadSettingsFile(const std::string& path) {
  std::vector<std::string> problems;
  std::ifstream in(path);
  if (!in) {
    problems.push_back("cannot read device settings '" + path + "'");
    return problems;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in a problem matches the line in the
    // file.
    ++number;
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    // The first '=' splits the line, so a value may itself contain '='. A '#' after a value does
    // not start a comment: "screen_width = 1080 # wide" is refused as a bad size.
    std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
      problems.push_back(path + ":" + std::to_string(number) + ": no '='");
      continue;
    }
    std::string problem = Apply(Trim(text.substr(0, eq)), text.substr(eq + 1));
    if (!problem.empty()) problems.push_back(path + ":" + std::to_string(number) + ": " + problem);
  }
  return problems;
}

std::vector<std::string> DeviceInfo::ApplyCommandLine(const std::vector<std::string>& arguments) {
  // The advertising settings are absent from this list, so "--ads_testing=1" is passed over
  // without a problem text. A new key in Apply stays unavailable on the command line until it is
  // listed here.
  static constexpr std::string_view kKeys[] = {"device_id",    "language",     "app_version",
                                               "app_id",       "platform",     "data_path",
                                               "screen_width", "screen_height"};
  std::vector<std::string> problems;
  for (const std::string& argument : arguments) {
    std::string_view a = argument;
    if (a.substr(0, 2) != "--") continue;
    a.remove_prefix(2);
    std::size_t eq = a.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(a.substr(0, eq));
    for (char& c : key)
      if (c == '-') c = '_';
    bool known = false;
    for (std::string_view k : kKeys) known = known || k == key;
    // Checked before Apply, which would report another part's argument as an unknown setting.
    if (!known) continue;
    std::string problem = Apply(key, a.substr(eq + 1));
    if (!problem.empty()) problems.push_back(problem);
  }
  return problems;
}

}  // namespace engine
