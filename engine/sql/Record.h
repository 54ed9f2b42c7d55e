#pragma once

// Base of every object that the record layer maps to a table row. The layer
// creates rows through their record type and hands them out as shared objects,
// so the only thing it needs of a row is that it can be deleted through this
// base.

namespace engine {

class Record {
 public:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
  Record(Record&&) = default;
  Record& operator=(Record&&) = default;
  virtual ~Record() = default;
};

}  // namespace engine
