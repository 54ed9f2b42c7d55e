/*
 * Holds one table that pairs each language name with the string member storing its text. Languages
 * hands the table out as a span, which RecordFields places after `id`, and TextOf searches it to
 * turn a language name into a text of one row. Both therefore agree on names and order.
 */
#include "game/data/LocalizedType.h"

#include <array>

namespace {

// A language added to the class needs an entry here and a larger array size, otherwise neither
// RecordFields nor TextOf knows of it.
const std::array<LocalizedType::Language, 43> kLanguages = {{
    {"Afrikaans", &LocalizedType::Afrikaans},
    {"Arabic", &LocalizedType::Arabic},
    {"Basque", &LocalizedType::Basque},
    {"Belarusian", &LocalizedType::Belarusian},
    {"Bulgarian", &LocalizedType::Bulgarian},
    {"Catalan", &LocalizedType::Catalan},
    {"Chinese", &LocalizedType::Chinese},
    {"Czech", &LocalizedType::Czech},
    {"Danish", &LocalizedType::Danish},
    {"Dutch", &LocalizedType::Dutch},
    {"English", &LocalizedType::English},
    {"Estonian", &LocalizedType::Estonian},
    {"Faroese", &LocalizedType::Faroese},
    {"Finnish", &LocalizedType::Finnish},
    {"French", &LocalizedType::French},
    {"German", &LocalizedType::German},
    {"Greek", &LocalizedType::Greek},
    {"Hebrew", &LocalizedType::Hebrew},
    {"Hungarian", &LocalizedType::Hungarian},
    {"Icelandic", &LocalizedType::Icelandic},
    {"Indonesian", &LocalizedType::Indonesian},
    {"Italian", &LocalizedType::Italian},
    {"Japanese", &LocalizedType::Japanese},
    {"Korean", &LocalizedType::Korean},
    {"Latvian", &LocalizedType::Latvian},
    {"Lithuanian", &LocalizedType::Lithuanian},
    {"Norwegian", &LocalizedType::Norwegian},
    {"Polish", &LocalizedType::Polish},
    {"Portuguese", &LocalizedType::Portuguese},
    {"Romanian", &LocalizedType::Romanian},
    {"Russian", &LocalizedType::Russian},
    {"SerboCroatian", &LocalizedType::SerboCroatian},
    {"Slovak", &LocalizedType::Slovak},
    {"Slovenian", &LocalizedType::Slovenian},
    {"Spanish", &LocalizedType::Spanish},
    {"Swedish", &LocalizedType::Swedish},
    {"Thai", &LocalizedType::Thai},
    {"Turkish", &LocalizedType::Turkish},
    {"Ukrainian", &LocalizedType::Ukrainian},
    {"Vietnamese", &LocalizedType::Vietnamese},
    {"ChineseSimplified", &LocalizedType::ChineseSimplified},
    {"ChineseTraditional", &LocalizedType::ChineseTraditional},
    {"Unknown", &LocalizedType::Unknown},
}};

}  // namespace

std::span<const LocalizedType::Language> LocalizedType::Languages() {
  return kLanguages;
}

// Tries the entries in order and compares whole names, case included: "Chinese" matches its own
// column and not "ChineseSimplified", while "english" matches none.
const std::string* LocalizedType::TextOf(std::string_view language) const {
  for (const auto& entry : kLanguages) {
    // The address lies inside this record, so it must not be used after the record is gone.
    if (language == entry.name) return &(this->*entry.member);
  }
  // Null means an unknown column name; a known column without text gives a pointer to an empty
  // string instead.
  return nullptr;
}
