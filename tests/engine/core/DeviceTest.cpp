/*
 * Checks how DeviceInfo takes settings from a file, from command-line arguments and from single
 * Apply calls. All of them report problems as text instead of throwing, and a refused value leaves
 * the earlier one in place, so later sources can be laid over defaults one after another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Device.h"
#include "support/TempFolder.h"

namespace {

TEST(Device, SettingsFileAndCommandLineWithSafeDefaults) {
  engine::DeviceInfo device;
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::English);
  EXPECT_FALSE(device.persistentDataPath.empty());

  testing_support::TempFolder folder;
  const std::string path = folder.File("device.txt");
  {
    std::ofstream out(path);
    out << "# device\n"
           "device_id = phone-1\n"
           "language = Russian\n"
           "screen_width = wide\n"
           "garbage line\n"
           "screen_height = 800\n";
  }
  auto problems = device.LoadSettingsFile(path);
  // The two problems are the non-numeric width and the line without an equals sign; the # line is
  // skipped silently, and the good lines around them still apply.
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(device.uniqueIdentifier, "phone-1");
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::Russian);
  EXPECT_EQ(device.screenWidth, 1080);
  EXPECT_EQ(device.screenHeight, 800);

  problems = device.ApplyCommandLine({"game", "--language=Klingon", "--app-version=2.0",
                                      "--data-path=/tmp/save", "--unrelated=1"});
  // Only the unknown language is a problem: the program name and the unrelated option pass without
  // complaint.
  EXPECT_EQ(problems.size(), 1u);
  EXPECT_EQ(device.systemLanguage, engine::SystemLanguage::Russian);
  EXPECT_EQ(device.appVersion, "2.0");
  EXPECT_EQ(device.persistentDataPath, "/tmp/save");
  EXPECT_FALSE(device.LoadSettingsFile("/nonexistent/device.txt").empty());
}

TEST(Device, TheApplicationIdentifierHasADefaultAndCanBeSet) {
  engine::DeviceInfo device;
  EXPECT_FALSE(device.applicationIdentifier.empty());
  // Blanks are trimmed before the check, so a value of spaces counts as empty and the default
  // stays.
  EXPECT_EQ(device.Apply("app_id", "  "), "app_id is empty");
  EXPECT_EQ(device.applicationIdentifier, "local.raidgame");
  EXPECT_TRUE(device.ApplyCommandLine({"--app-id=com.maker.game"}).empty());
  EXPECT_EQ(device.applicationIdentifier, "com.maker.game");
}

}  // namespace

namespace {

TEST(Device, AdvertisingKeysComeFromTheSettingsFileOnly) {
  engine::DeviceInfo device;
  EXPECT_TRUE(device.adsAndroidKey.empty());
  EXPECT_TRUE(device.adsIosKey.empty());
  EXPECT_FALSE(device.adsTesting);
  const struct {
    const char* value;
    bool testing;
    bool refused;
  } flags[] = {{"1", true, false},
               {"0", false, false},
               {"true", true, false},
               {"false", false, false},
               {"yes", false, true}};
  for (const auto& f : flags) {
    SCOPED_TRACE(f.value);
    // Resetting the flag for each row keeps an accepted "true" from leaking into the next, so the
    // "yes" row shows that a refusal sets nothing.
    device.adsTesting = false;
    EXPECT_EQ(!device.Apply("ads_testing", f.value).empty(), f.refused);
    EXPECT_EQ(device.adsTesting, f.testing);
  }
  EXPECT_EQ(device.Apply("ads_android_key", " abc123 "), "");
  // Apply takes hyphens as well as underscores in a name, so the command line's refusal of this
  // kind of key does not come from its spelling.
  EXPECT_EQ(device.Apply("ads-ios-key", "ios9"), "");
  EXPECT_EQ(device.adsAndroidKey, "abc123");
  EXPECT_EQ(device.adsIosKey, "ios9");
  // A key on the command line would be readable by other programs: it is not taken.
  EXPECT_TRUE(device.ApplyCommandLine({"--ads-android-key=leaked"}).empty());
  EXPECT_EQ(device.adsAndroidKey, "abc123");
}

}  // namespace
