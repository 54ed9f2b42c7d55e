// Device facts: the unique identifier, the system language, the application
// version text and identifier, the platform name, the persistent data folder
// and the screen size. Read from a settings file ("key = value" lines) or the command line
// ("--key=value"); anything missing or unreadable keeps a safe default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextForm.h"

namespace engine {

// The device language, numbered as the localisation tables name their columns.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};
inline constexpr int kSystemLanguageCount = 43;
ENGINE_ENUM_TEXT(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
                 Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
                 Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
                 Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
                 Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                 ChineseSimplified, ChineseTraditional, Unknown)
// The language of a name ("Russian"); nullopt for an unknown name.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

struct DeviceInfo {
  std::string uniqueIdentifier = "local-device";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string appVersion = "1.0.0";
  // The application's identifier on its platform (a store page names it).
  std::string applicationIdentifier = "local.raidgame";
  std::string platform = "Linux";
  // Where the game keeps its own files (metrics database, ...).
  std::string persistentDataPath = defaultDataPath();
  int screenWidth = 1080;
  int screenHeight = 1920;
  // The advertising network's application keys per platform and its test
  // mode. They come from the settings file only (never the command line,
  // which other programs can read); empty keys leave advertising off.
  std::string adsAndroidKey;
  std::string adsIosKey;
  bool adsTesting = false;

  // $XDG_DATA_HOME/raidgame, else $HOME/.local/share/raidgame, else ./userdata.
  static std::string defaultDataPath();

  // Applies one setting by key: device_id, language, app_version, app_id,
  // platform, data_path, screen_width, screen_height, ads_android_key,
  // ads_ios_key, ads_testing (1, 0, true or false). Returns "" on success, else why
  // it was refused (the value is then left as it was).
  std::string Apply(std::string_view key, std::string_view value);
  // Reads a settings file; returns the problems found (empty when none). A
  // missing file is one problem; the defaults stay.
  std::vector<std::string> LoadSettingsFile(const std::string& path);
  // Applies "--key=value" arguments with the keys above (dashes or
  // underscores); other arguments are left for the caller. Returns problems.
  std::vector<std::string> ApplyCommandLine(const std::vector<std::string>& arguments);
};

}  // namespace engine
