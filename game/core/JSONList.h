#pragma once

// Typed lists read from and written to JSON array text. The databases keep
// lists of ids as such text ("[3,7,12]"). Outside text never throws: text that
// is missing or not a JSON array gives an empty list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Utils.h"

struct Utils::JSONList {
  struct IJSONList {
    virtual ~IJSONList() = default;
    virtual std::string ToJSON() const = 0;
  };

  // Each element read as an int (a number in a string counts, fractions are
  // truncated, anything else is 0). Writes an array of numbers: [3,7,12].
  class Int : public std::vector<int>, public IJSONList {
   public:
    Int() = default;
    explicit Int(std::optional<std::string_view> json);
    std::string ToJSON() const override;
  };

  // A plain list of texts; it is only ever built in code.
  class String : public std::vector<std::string> {
   public:
    String() = default;
  };

  // Each element an array of up to three numbers read into x, y and z (missing
  // ones 0, further ones ignored). Writes each component as a JSON string
  // holding a decimal number, [["1","2","0"]]: stored data is in that form.
  class Vector : public std::vector<engine::Vector3>, public IJSONList {
   public:
    Vector() = default;
    explicit Vector(std::optional<std::string_view> json);
    std::string ToJSON() const override;
  };
};
