/*
 * Keeps the fields as a list with unique keys, searched from the front on each access, and encodes
 * them as form text.
 */
#include "game/net/RequestData.h"

#include <algorithm>

// Going through Add merges repeated keys: a=1, b=2, a=3 ends as a=3, b=2.
RequestData::RequestData(std::initializer_list<std::pair<std::string, std::string>> fields) {
  for (const auto& [key, value] : fields) Add(key, value);
}

void RequestData::Add(std::string key, std::string value) {
  (*this)[key] = std::move(value);
}

std::string& RequestData::operator[](std::string_view key) {
  auto it = std::find_if(fields_.begin(), fields_.end(),
                         [key](const auto& field) { return field.first == key; });
  if (it != fields_.end()) return it->second;
  return fields_.emplace_back(std::string(key), std::string()).second;
}

// Null means the key is absent; a field set to empty text still gives a pointer.
const std::string* RequestData::Find(std::string_view key) const {
  auto it = std::find_if(fields_.begin(), fields_.end(),
                         [key](const auto& field) { return field.first == key; });
  return it == fields_.end() ? nullptr : &it->second;
}

std::string RequestData::CreateQueryString() const {
  return engine::EncodeForm(fields_);
}
