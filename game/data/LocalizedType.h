#pragma once

// The row of every text table: an id and one text column per language, named
// after the languages of the device-language list (Afrikaans ... Unknown).

#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sql/RecordField.h"
#include "game/data/DataType.h"

class LocalizedType : public DataType {
 public:
  std::string Afrikaans;
  std::string Arabic;
  std::string Basque;
  std::string Belarusian;
  std::string Bulgarian;
  std::string Catalan;
  std::string Chinese;
  std::string Czech;
  std::string Danish;
  std::string Dutch;
  std::string English;
  std::string Estonian;
  std::string Faroese;
  std::string Finnish;
  std::string French;
  std::string German;
  std::string Greek;
  std::string Hebrew;
  std::string Hungarian;
  std::string Icelandic;
  std::string Indonesian;
  std::string Italian;
  std::string Japanese;
  std::string Korean;
  std::string Latvian;
  std::string Lithuanian;
  std::string Norwegian;
  std::string Polish;
  std::string Portuguese;
  std::string Romanian;
  std::string Russian;
  std::string SerboCroatian;
  std::string Slovak;
  std::string Slovenian;
  std::string Spanish;
  std::string Swedish;
  std::string Thai;
  std::string Turkish;
  std::string Ukrainian;
  std::string Vietnamese;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string Unknown;

  // A language column: its name and its member.
  using Language = engine::RecordField<LocalizedType, std::string>;
  // The 43 language columns, in the order of the device-language list.
  static std::span<const Language> Languages();
  // The text of the column named `language`, or none when there is no such column.
  const std::string* TextOf(std::string_view language) const;

  // `id`, then the languages; a text table lists its own columns before these.
  static auto RecordFields() {
    return std::make_tuple(engine::RecordField{"id", &LocalizedType::id}, Languages());
  }
};
