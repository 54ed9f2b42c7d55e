/*
 * Settles one text language at start and then serves every text in it, remembering what it has
 * read. Begin picks the language, empties both caches and marks the manager started; the getters
 * check that state first, so one called early runs Start itself when the manager sits on an
 * object. Row lookups end in RowText, key lookups in the string form of GetText, and the array
 * forms parse what those return. Cached text carries no language mark, so the caches are only
 * valid for the language Begin chose.
 */
#include "game/l10n/LocalizationManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/json/Json.h"

// The enum value is used as an index into the language list, so both must keep the same order. A
// negative value turns into a huge index through the cast and, like one past the end, gives
// "Unknown".
std::string LocalizationManager::LanguageName(engine::SystemLanguage language) {
  const auto languages = LocalizedType::Languages();
  const auto index = static_cast<std::size_t>(language);
  return index < languages.size() ? std::string(languages[index].name) : "Unknown";
}

void LocalizationManager::Start() {
  if (started_) return;
  // Begin is what sets started_, so a missing store throws with the manager still unstarted and a
  // later call tries again.
  auto* store = GetComponent<DataManager>();
  if (!store) throw LocalizationManagerException("No data store on the localization object");
  Begin(*store, world().device().systemLanguage);
}

void LocalizationManager::Begin(DataManager& store, engine::SystemLanguage deviceLanguage) {
  dataManager = &store;
  localeText.clear();
  genericKeyText.clear();
  started_ = true;

  syslang = deviceLanguage;
  systemLanguage = LanguageName(syslang);
  if (useDefaultLanguage) {
    loclang = defaultLanguage;
  } else {
    loclang = syslang;
    // Only the first rule for the device language counts.
    const auto rule = std::find_if(invalidLanguages.begin(), invalidLanguages.end(),
                                   [&](const auto& r) { return r.invalidLanguage == syslang; });
    // A substitute has to pass the supported check as well. With a rule Ukrainian to Russian and
    // only English supported, loclang goes from Ukrainian to Russian and then to defaultLanguage;
    // an empty supported list always ends there too.
    if (rule != invalidLanguages.end()) loclang = rule->validLanguage;
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), loclang) ==
        supportedLanguages.end()) {
      loclang = defaultLanguage;
    }
  }
  localizationLanguage = LanguageName(loclang);
}

void LocalizationManager::RequireStarted() {
  // A label that starts before the manager on the same frame still gets its
  // text: the manager takes its start step first.
  if (!started_ && gameObject()) Start();
  if (!started_) throw LocalizationManagerException("Localization manager is not started");
}

DataManager& LocalizationManager::RequireStore() {
  RequireStarted();
  if (!dataManager) throw LocalizationManagerException("Localization manager is not started");
  return *dataManager.get();
}

std::string LocalizationManager::RowText(const std::string& table, int rowTextID,
                                         const LocalizedType& row) {
  auto& texts = localeText[table];
  if (auto cached = texts.find(rowTextID); cached != texts.end()) return cached->second;
  const std::string* text = row.TextOf(localizationLanguage);
  if (!text) {
    throw LocalizationManagerException("No localization for " + localizationLanguage + " in " +
                                       table + "!");
  }
  // Stored only after the language column was found, so a failed lookup is tried afresh next time.
  texts[rowTextID] = *text;
  return *text;
}

std::string LocalizationManager::GetText(const std::string& rowTextKey) {
  auto& store = RequireStore();
  if (auto cached = genericKeyText.find(rowTextKey); cached != genericKeyText.end()) {
    return cached->second;
  }
  auto row = store.Find<L10nTypes::Generic>(
      [&](const L10nTypes::Generic& generic) { return generic.key == rowTextKey; });
  if (!row) throw LocalizationManagerException("No Generic row with key '" + rowTextKey + "'!");
  const std::string* text = row->TextOf(localizationLanguage);
  if (!text) {
    throw LocalizationManagerException("No localization for " + localizationLanguage +
                                       " in Generic!");
  }
  genericKeyText[rowTextKey] = *text;
  return *text;
}

std::vector<std::string> LocalizationManager::AsArray(const std::string& text) {
  const auto parsed = engine::ParseJson(text);
  const engine::JsonView view(parsed);
  if (!view.IsArray())
    throw LocalizationManagerException("Failed to generate an array of strings.");
  std::vector<std::string> texts;
  for (const auto& element : view.Elements()) texts.push_back(element.AsString());
  return texts;
}

// The bool picks this overload by its type; its value is not read.
std::vector<std::string> LocalizationManager::GetText(const std::string& rowTextKey, bool) {
  return AsArray(GetText(rowTextKey));
}

std::string LocalizationManager::GetText(int rowTextID) {
  return GetText<L10nTypes::Generic>(rowTextID);
}

std::vector<std::string> LocalizationManager::GetText(int rowTextID, bool) {
  return AsArray(GetText(rowTextID));
}
