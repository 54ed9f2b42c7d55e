/*
 * Checks how a language is chosen and how texts are then read, cached and refused. The fixture
 * writes a small database, reopens it read-only and leaves the manager unstarted, so each test
 * calls Begin with the device language it needs. Begin settles the language, and GetText then
 * reads that language's column by key, by row id or as a list. Some tests open a further store or
 * manager of their own where the shared ones would not show the point.
 */
#include <gtest/gtest.h>

#include "game/l10n/LocalizationManager.h"
#include "support/DataStoreFixtures.h"
#include "support/TestHelpers.h"

namespace {

using engine::SystemLanguage;

using testing_support::MessageOf;

class Localization : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto path = folder.File("localization.db");
    {
      // The writer lives in this block alone, so it is gone before the same file is opened
      // read-only below.
      auto writer = testdata::WriteTexts(path);
      testdata::AddGeneric(*writer, 1, "loading", "Loading", "Загрузка");
      // The English list holds a bare number among its strings, to show that it comes out as text;
      // the Russian one has a different length, so the two cannot be confused.
      testdata::AddGeneric(*writer, 2, "months_2", R"(["Jan", "Feb", 3])", "[\"Янв\"]");
      // An empty English text is a stored value, unlike a key with no row, which throws.
      testdata::AddGeneric(*writer, 3, "only_russian", "", "Только");
      // The list is cut short in both languages, so it fails to parse whichever is chosen.
      testdata::AddGeneric(*writer, 4, "broken_list", "[1,", "[1,");
      auto item = std::make_shared<L10nTypes::Equipment>();
      item->id = 5;
      item->English = "Knife";
      item->Russian = "Нож";
      writer->AddRowData(item);
    }
    testdata::StoreOptions options;
    options.nameSpace = "L10nTypes";
    options.readOnly = true;
    store = testdata::OpenStore(path, options);
    manager.supportedLanguages = {SystemLanguage::English, SystemLanguage::Russian};
  }

  testdata::TempFolder folder;
  // Members are destroyed in reverse order: the manager first, then the store it reads, then the
  // folder with the file.
  std::unique_ptr<DataManager> store;
  LocalizationManager manager;
};

// The device language passes through the substitution rules, and the result must be among the
// supported languages or the default is taken. The first matching rule wins: Ukrainian becomes
// Russian although a later rule offers German, which is supported as well. With useDefaultLanguage
// set, neither the rule nor the supported list counts: a Russian device gets English, which that
// list does not even hold.
TEST_F(Localization, LanguageRules) {
  struct Case {
    SystemLanguage device;
    std::vector<LangSubstitute> rules;
    bool useDefault;
    std::vector<SystemLanguage> supported;
    SystemLanguage expected;
    // Left out in most cases, which then fall back to English.
    SystemLanguage fallback = SystemLanguage::English;
  };
  const std::vector<Case> cases = {
      {SystemLanguage::Ukrainian,
       {{"uk", SystemLanguage::Ukrainian, SystemLanguage::Russian},
        {"uk2", SystemLanguage::Ukrainian, SystemLanguage::German}},
       false,
       {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::German},
       SystemLanguage::Russian},
      {SystemLanguage::Japanese,
       {},
       false,
       {SystemLanguage::English, SystemLanguage::Russian},
       SystemLanguage::English},
      {SystemLanguage::Russian, {}, false, {}, SystemLanguage::English},
      {SystemLanguage::Russian,
       {{"ru", SystemLanguage::Russian, SystemLanguage::German}},
       true,
       {SystemLanguage::Russian},
       SystemLanguage::English},
      {SystemLanguage::Russian, {}, false, {SystemLanguage::Russian}, SystemLanguage::Russian},
      // A rule leading to a language the tables do not hold falls back too.
      {SystemLanguage::Ukrainian,
       {{"uk", SystemLanguage::Ukrainian, SystemLanguage::Belarusian}},
       false,
       {SystemLanguage::English, SystemLanguage::Russian},
       SystemLanguage::English},
      // The default is a setting, not always English.
      {SystemLanguage::Japanese,
       {},
       false,
       {SystemLanguage::English, SystemLanguage::Russian},
       SystemLanguage::Russian,
       SystemLanguage::Russian},
  };
  for (const auto& c : cases) {
    // A new manager for each case, so no rule or language carries over from the one before.
    LocalizationManager chooser;
    chooser.invalidLanguages = c.rules;
    chooser.useDefaultLanguage = c.useDefault;
    chooser.supportedLanguages = c.supported;
    chooser.defaultLanguage = c.fallback;
    chooser.Begin(*store, c.device);
    EXPECT_EQ(chooser.lang(), c.expected) << LocalizationManager::LanguageName(c.device);
    EXPECT_EQ(chooser.localizationLanguage, LocalizationManager::LanguageName(c.expected));
    // The device's language is reported as it was, even where another one was chosen for the
    // texts.
    EXPECT_EQ(chooser.systemLanguage, LocalizationManager::LanguageName(c.device));
  }
}

TEST_F(Localization, TextsByKeyAndByRow) {
  manager.Begin(*store, SystemLanguage::Russian);
  EXPECT_EQ(manager.GetText("loading"), "Загрузка");
  EXPECT_EQ(manager.GetText(1), "Загрузка");
  EXPECT_EQ(manager.GetText<L10nTypes::Equipment>(5), "Нож");
  EXPECT_EQ(manager.GetText(std::string("months_2"), true), (std::vector<std::string>{"Янв"}));

  // Starting the same manager again must drop what it gave in Russian: "months_2" was just read as
  // one entry and now has to come back as the three English ones.
  manager.Begin(*store, SystemLanguage::English);
  EXPECT_EQ(manager.GetText("months_2", true), (std::vector<std::string>{"Jan", "Feb", "3"}));
  EXPECT_EQ(manager.GetText("only_russian"), "");
  // The empty text is kept in the cache like any other.
  EXPECT_EQ(manager.genericKeyText.count("only_russian"), 1u);
}

TEST_F(Localization, TextsAreCachedForGood) {
  manager.Begin(*store, SystemLanguage::English);
  EXPECT_EQ(manager.GetText("loading"), "Loading");
  EXPECT_EQ(manager.GetText<L10nTypes::Equipment>(5), "Knife");
  // The store's cached rows change; the texts already given do not.
  store->GetRowData<L10nTypes::Equipment>(5)->English = "Changed";
  // Changes the row object the caching store hands out, so a manager that went back to the store
  // would now return "Changed".
  store->GetRowData<L10nTypes::Generic>(1)->English = "Changed";
  EXPECT_EQ(manager.GetText("loading"), "Loading");
  EXPECT_EQ(manager.GetText<L10nTypes::Equipment>(5), "Knife");

  // Also when the store reads the file on every request and the file itself changes.
  const auto path = folder.File("localization.db");
  testdata::StoreOptions options;
  options.nameSpace = "L10nTypes";
  options.readOnly = true;
  // With caching off a request to the store goes to the file, so only the manager's own cache can
  // keep the old texts.
  options.caching = false;
  auto uncached = testdata::OpenStore(path, options);
  LocalizationManager reader;
  reader.supportedLanguages = {SystemLanguage::English};
  reader.Begin(*uncached, SystemLanguage::English);
  EXPECT_EQ(reader.GetText("loading"), "Loading");
  EXPECT_EQ(reader.GetText<L10nTypes::Equipment>(5), "Knife");
  testdata::Exec(path, "UPDATE Generic SET English = 'Changed'");
  testdata::Exec(path, "UPDATE Equipment SET English = 'Changed'");
  // Proves that the update reached the file and that the store sees it; without this the two
  // checks below would pass for the wrong reason.
  EXPECT_EQ(uncached->GetRowData<L10nTypes::Equipment>(5)->English, "Changed");
  EXPECT_EQ(reader.GetText("loading"), "Loading");
  EXPECT_EQ(reader.GetText<L10nTypes::Equipment>(5), "Knife");
}

TEST_F(Localization, FailuresHaveTheirMessages) {
  manager.Begin(*store, SystemLanguage::English);
  EXPECT_EQ(MessageOf([&] { manager.GetText("nope"); }), "No Generic row with key 'nope'!");
  EXPECT_EQ(MessageOf([&] { manager.GetText("broken_list", true); }),
            "Failed to generate an array of strings.");
  EXPECT_EQ(MessageOf([&] { manager.GetText<L10nTypes::Equipment>(77); }), "No row with ID 77");
  EXPECT_THROW(manager.GetText<L10nTypes::Equipment>(77), DataManagerException);

  // Starts as the opposite of the expected answer, so the call has to write it; the next call must
  // turn it back to true.
  bool exists = true;
  EXPECT_EQ(manager.GetText<L10nTypes::Equipment>(77, exists), std::nullopt);
  EXPECT_FALSE(exists);
  EXPECT_EQ(manager.GetText<L10nTypes::Equipment>(5, exists), std::optional<std::string>("Knife"));
  EXPECT_TRUE(exists);

  // Begin was not called, so there is no store or language to read from, and the manager throws
  // its own exception type.
  LocalizationManager notStarted;
  EXPECT_THROW(notStarted.GetText("loading"), LocalizationManagerException);
}

TEST_F(Localization, ALanguageColumnMissingFromTheFileReadsEmpty) {
  // A table made by an older tool without the chosen language's column.
  const auto path = folder.File("old.db");
  // Made with plain SQL, because a table made from the row type would have a column for each
  // language.
  testdata::Exec(path, "CREATE TABLE Generic (id INTEGER PRIMARY KEY, key TEXT, English TEXT)");
  testdata::Exec(path, "INSERT INTO Generic VALUES (1, 'loading', 'Loading')");
  testdata::StoreOptions options;
  options.nameSpace = "L10nTypes";
  options.readOnly = true;
  auto old = testdata::OpenStore(path, options);
  manager.Begin(*old, SystemLanguage::Russian);
  // Every language is a column of the row type, so the column reads empty.
  EXPECT_EQ(manager.GetText("loading"), "");
}

}  // namespace
