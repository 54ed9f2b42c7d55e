/*
 * Parses JSON text into an immutable value held by shared pointer; text that fails to parse yields
 * a node without one.
 */
#include "game/data/DataNode.h"

#include "engine/json/Json.h"

struct DataNode::Value {
  engine::JsonValue json;
};

DataNode DataNode::Parse(std::string_view text) {
  DataNode node;
  if (auto parsed = engine::ParseJson(text)) {
    node.value_ = std::make_shared<const Value>(Value{std::move(*parsed)});
  }
  return node;
}

engine::JsonView DataNode::View() const {
  return value_ ? engine::JsonView(&value_->json) : engine::JsonView();
}
