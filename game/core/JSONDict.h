#pragma once

// Typed dictionaries read from and written to JSON object text. Outside text
// never throws: text that is missing or not a JSON object gives an empty
// dictionary. Entries keep the order of the text (or of insertion).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Utils.h"

struct Utils::JSONDict {
  struct IJSONDict {
    virtual ~IJSONDict() = default;
    virtual std::string ToJSON() const = 0;
  };

  // A small dictionary that keeps its entries in insertion order, so that the
  // JSON it writes lists the members in the order they came in.
  template <class V>
  class Ordered {
   public:
    using value_type = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The value under `key`, or none.
    const V* find(std::string_view key) const {
      for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
      return nullptr;
    }
    V* find(std::string_view key) {
      return const_cast<V*>(static_cast<const Ordered&>(*this).find(key));
    }
    // The value under `key`, added at the end with V{} when missing.
    V& operator[](std::string_view key) {
      if (V* value = find(key)) return *value;
      return entries_.emplace_back(std::string(key), V{}).second;
    }
    // Removes the entry; false when there was none.
    bool erase(std::string_view key) {
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
          entries_.erase(it);
          return true;
        }
      }
      return false;
    }

   private:
    std::vector<value_type> entries_;
  };

  // Key -> float; members are read as numbers (a number in a string counts).
  class Float : public Ordered<float>, public IJSONDict {
   public:
    Float() = default;
    explicit Float(std::optional<std::string_view> json);
    std::string ToJSON() const override;
  };

  // Key -> int; members are read as numbers, truncated toward zero.
  class Int : public Ordered<int>, public IJSONDict {
   public:
    Int() = default;
    explicit Int(std::optional<std::string_view> json);
    std::string ToJSON() const override;
  };

  // Key -> the member's JSON text: a string member keeps its quotes and
  // escapes, other members are their compact JSON.
  class String : public Ordered<std::string>, public IJSONDict {
   public:
    String() = default;
    explicit String(std::optional<std::string_view> json);
    // Entries holding JSON text are written back as that JSON, so reading and
    // writing again gives the same text; any other entry is a string member.
    std::string ToJSON() const override;
  };
};
