/*
 * Checks that text labels fill themselves from the localization database when they start. The
 * fixture builds a world with a Global and a LocalizationManager over a read-only file, and links
 * the two before a label is made. Each test then adds labels and takes one world step, in which
 * they look up their keys and write their text.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextGraphic.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/Localizator.h"
#include "game/l10n/SimpleLocalization.h"
#include "support/DataStoreFixtures.h"
#include "support/TestWorld.h"

namespace {

class Labels : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto path = folder.File("localization.db");
    testdata::AddGeneric(*testdata::WriteTexts(path), 0, "to_bed", "To bed", "Спать ёжик");
    // Set before the manager is activated, since the device language decides which column the
    // labels read.
    world.device().systemLanguage = engine::SystemLanguage::Russian;
    auto* globals = world.CreateObject("Globals");
    global = globals->AddComponent<Global>();

    auto* object = world.CreateObject("Localization");
    // Kept inactive until the path, the modes and the languages are set, so the components do not
    // come up half configured.
    object->SetActive(false);
    auto* database = object->AddComponent<engine::SqliteDatabase>();
    database->databaseName = path;
    database->mode = engine::SqlOpenMode::ReadOnly;
    auto* store = object->AddComponent<DataManager>();
    store->dataTypesNamespace = "L10nTypes";
    store->isReadOnly = true;
    store->enableDataCaching = true;
    manager = object->AddComponent<LocalizationManager>();
    manager->supportedLanguages = {engine::SystemLanguage::English,
                                   engine::SystemLanguage::Russian};
    object->SetActive(true);
    global->L10n = manager;
  }

  engine::RichText* Label(const std::string& name) {
    auto* object = world.CreateObject(name);
    return object->AddComponent<engine::RichText>();
  }

  // Declared before the world, so it is destroyed after it and the database file outlives the
  // objects using it.
  testdata::TempFolder folder;
  testing_support::TestWorld world;
  Global* global = nullptr;
  LocalizationManager* manager = nullptr;
};

TEST_F(Labels, LabelsTakeTheirTextAtStart) {
  auto* plain = Label("Plain");
  plain->SetText("unchanged");
  // Without a key the component leaves the label's own text alone.
  plain->gameObject()->AddComponent<SimpleLocalization>();

  auto* caps = Label("Caps");
  auto* simple = caps->gameObject()->AddComponent<SimpleLocalization>();
  simple->GenericKey = "to_bed";
  simple->prefix = "[";
  simple->postfix = "]";
  // Capitals must reach Cyrillic too, ё included: "Спать ёжик" becomes "СПАТЬ ЁЖИК" between the
  // brackets.
  simple->doCaps = true;

  auto* byId = Label("ById");
  byId->gameObject()->AddComponent<Localizator>()->genericTextID = std::string("to_bed");

  world.Step(0.02f);
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
  EXPECT_EQ(manager->localizationLanguage, "Russian");
  EXPECT_EQ(manager->systemLanguage, "Russian");
  EXPECT_EQ(plain->text(), "unchanged");
  EXPECT_EQ(caps->text(), "[СПАТЬ ЁЖИК]");
  EXPECT_EQ(byId->text(), "Спать ёжик");
}

TEST_F(Labels, AMissingKeyFailsOnlyItsLabel) {
  auto* label = Label("Broken");
  label->gameObject()->AddComponent<SimpleLocalization>()->GenericKey = "nope";
  world.Step(0.02f);
  // The world catches the label's exception and goes on, so the failure is read from its list
  // rather than thrown here.
  const auto caught = world.TakeCaughtExceptions();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught[0].find("No Generic row with key 'nope'!"), std::string::npos);
  EXPECT_EQ(label->text(), "");
}

}  // namespace
