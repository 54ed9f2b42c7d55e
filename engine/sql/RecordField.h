#pragma once

#include <string_view>

namespace engine {

// One field of a record class as the class lists it for the record layer: the
// column name and the member. A record class declares its fields once, in a
// static RecordFields() that returns a tuple of these (or of ranges of them,
// for a run of fields of one kind), `id` first:
//   static constexpr auto RecordFields() {
//     return std::make_tuple(engine::RecordField{"id", &Item::id},
//                            engine::RecordField{"name", &Item::name});
//   }
// A member of a base class may be listed too; it counts as the record's own.
template <class R, class V>
struct RecordField {
  std::string_view name;
  V R::*member;
};

}  // namespace engine
