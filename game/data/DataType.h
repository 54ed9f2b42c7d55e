#pragma once

// Base of every database row. `id` is the row key and the first column of
// every table; 0 means the row is not stored yet. Record types list `id` as
// their first column when they describe their fields.

#include <cstdint>

#include "engine/sql/Record.h"

class DataType : public engine::Record {
 public:
  std::int32_t id = 0;

  virtual std::int32_t GetId() const { return id; }
  virtual void SetId(std::int32_t value) { id = value; }
};
