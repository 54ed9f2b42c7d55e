// TagIndex: the world's active objects by tag, for its tag lookups. An object
// is listed under its tag while it is active in the hierarchy and part of it
// (made and not yet retired); the world reports every change of tag,
// activation and retirement. A lookup returns what a walk of the hierarchy
// would: active objects only, scenes in load order then the keep-alive scene,
// each in hierarchy pre-order.
//
// Lists are kept in no order and sorted into lookup order when a lookup needs
// it. That order comes from numbering every object in one walk of the
// hierarchy, done again only when the hierarchy changed since (an object was
// made, moved to another parent or scene, or reordered among its siblings), so
// a lookup in a settled world costs the length of its tag's list alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class World;

namespace detail {
struct TagList {
  std::vector<GameObject*> objects;
  std::uint64_t sortedAt = 0;  // hierarchy version of the last sort
  bool sorted = false;         // no object came or left since
};
}  // namespace detail

class TagIndex {
 public:
  explicit TagIndex(const World& world) : world_(world) {}
  TagIndex(const TagIndex&) = delete;
  TagIndex& operator=(const TagIndex&) = delete;

  // `object` became active in the hierarchy (or was made active).
  void Add(GameObject& object);
  // `object` became inactive or is retired; no-op when it is not listed.
  void Remove(GameObject& object);
  // `object` is about to take `tag`.
  void Retag(GameObject& object, std::string tag);
  void HierarchyChanged() { ++hierarchyVersion_; }

  // The first listed object of `tag` in lookup order, or nullptr.
  GameObject* First(std::string_view tag);
  // Replaces the contents of `out` with the listed objects of `tag` in lookup order.
  void Collect(std::string_view tag, std::vector<GameObject*>& out);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  detail::TagList* Ordered(std::string_view tag);
  void NumberAll();

  const World& world_;
  std::unordered_map<std::string, detail::TagList, Hash, std::equal_to<>> lists_;
  std::uint64_t hierarchyVersion_ = 1;
  std::uint64_t numberedAt_ = 0;  // hierarchy version of the last numbering
};

}  // namespace engine
