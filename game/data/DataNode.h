#pragma once

// A JSON value parsed from a variable's text, held without showing the JSON
// library: read it through View(), which needs engine/json/Json.h.
//   const engine::JsonView routes = variable.node.View();
//   for (const auto& id : routes.Elements()) ...
// Copies share the same parsed value, which never changes.

#include <memory>
#include <string_view>

namespace engine {
class JsonView;
}

class DataNode {
 public:
  DataNode() = default;

  // The text parsed as JSON; no node when it is not JSON.
  static DataNode Parse(std::string_view text);

  bool Exists() const { return value_ != nullptr; }
  explicit operator bool() const { return Exists(); }

  // A view of the value (of nothing when there is none). It is valid as long as
  // this node, or a copy of it, lives.
  engine::JsonView View() const;

 private:
  struct Value;
  std::shared_ptr<const Value> value_;
};
