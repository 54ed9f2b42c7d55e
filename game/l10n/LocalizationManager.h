#pragma once

// Every text shown to the player comes through here. The language is chosen
// once at start from the device language, the substitution rules and the
// supported list; texts are then read from the localisation store (by row id
// of a text table, or by key from the Generic table) and cached for good.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DataManager.h"
#include "game/data/L10nTypes.h"
#include "game/data/RecordTypes.h"
#include "game/l10n/LangSubstitute.h"
#include "game/l10n/LocalizationManagerException.h"

class LocalizationManager : public MegaBehavior {
 public:
  // Shown for information: the device language and the chosen one, by name.
  std::string systemLanguage;
  std::string localizationLanguage;

  // Settings, set per scene.
  engine::SystemLanguage defaultLanguage = engine::SystemLanguage::English;
  bool useDefaultLanguage = false;
  std::vector<engine::SystemLanguage> supportedLanguages;
  std::vector<LangSubstitute> invalidLanguages;

  engine::SystemLanguage syslang = engine::SystemLanguage::Unknown;
  engine::SystemLanguage loclang = engine::SystemLanguage::English;
  // The localisation store texts are read from (the one on this object).
  engine::Ref<DataManager> dataManager;
  // Text caches: table name -> (row id -> text), and Generic key -> text.
  std::map<std::string, std::map<int, std::string>> localeText;
  std::map<std::string, std::string> genericKeyText;

  // Takes the store on this object and chooses the language from the device's.
  // Runs once; a text asked for earlier runs it first.
  void Start() override;
  // Chooses the language for a device language and readies the caches.
  void Begin(DataManager& store, engine::SystemLanguage deviceLanguage);

  engine::SystemLanguage lang() const { return loclang; }

  // The Generic text with that key, in the chosen language.
  std::string GetText(const std::string& rowTextKey);
  // That text read as a JSON array, one text per element.
  std::vector<std::string> GetText(const std::string& rowTextKey, bool asArray);
  // The Generic text of that row id.
  std::string GetText(int rowTextID);
  std::vector<std::string> GetText(int rowTextID, bool asArray);

  // The text of row `rowTextID` of text table T, in the chosen language.
  template <class T>
  std::string GetText(int rowTextID) {
    auto& store = RequireStore();
    auto& texts = localeText[TableName<T>()];
    if (auto cached = texts.find(rowTextID); cached != texts.end()) return cached->second;
    auto row = store.GetRowData<T>(rowTextID);
    return RowText(TableName<T>(), rowTextID, *row);
  }

  // As above; a missing row or language gives none and `isExist` false.
  template <class T>
  std::optional<std::string> GetText(int rowTextID, bool& isExist) {
    isExist = false;
    RequireStarted();
    auto& texts = localeText[TableName<T>()];
    if (auto cached = texts.find(rowTextID); cached != texts.end()) {
      isExist = true;
      return cached->second;
    }
    bool rowExists = false;
    auto row = RequireStore().GetRowData<T>(rowTextID, rowExists);
    if (!rowExists) return std::nullopt;
    try {
      auto text = RowText(TableName<T>(), rowTextID, *row);
      isExist = true;
      return text;
    } catch (const LocalizationManagerException&) {
      return std::nullopt;
    }
  }

  // The name of a language, as its text column is named.
  static std::string LanguageName(engine::SystemLanguage language);

 private:
  template <class T>
  static const std::string& TableName() {
    static const std::string name = [] {
      RegisterRecordTypes();
      const auto* type = engine::RecordRegistry::global().Find<T>();
      return type ? type->name() : std::string();
    }();
    return name;
  }

  void RequireStarted();
  DataManager& RequireStore();
  std::string RowText(const std::string& table, int rowTextID, const LocalizedType& row);
  static std::vector<std::string> AsArray(const std::string& text);

  bool started_ = false;
};
