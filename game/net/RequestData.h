#pragma once

// The text fields of one request to the game server, kept in the order they
// were first added: that is the order in which they are sent.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/FormEncoding.h"

class RequestData {
 public:
  RequestData() = default;
  RequestData(std::initializer_list<std::pair<std::string, std::string>> fields);

  // Sets a field; a key already present keeps its place and takes the value.
  void Add(std::string key, std::string value);
  // The field's value, added empty when the key is new.
  std::string& operator[](std::string_view key);
  const std::string* Find(std::string_view key) const;
  bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

  std::size_t Count() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }
  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }
  const engine::FormFields& fields() const { return fields_; }

  // key=value pairs in field order joined by "&", keys and values
  // percent-escaped exactly as in a form body; empty for no fields.
  std::string CreateQueryString() const;
  std::string queryString() const { return CreateQueryString(); }

 private:
  engine::FormFields fields_;
};
