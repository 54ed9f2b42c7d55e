/*
 * Lists active objects by tag and puts a list in lookup order only when a lookup asks for it. Each
 * listed object holds a pointer to its list and its slot there, so it can be removed without a
 * search. Ordered sorts a list by the numbers NumberAll handed out, once either the list or the
 * hierarchy has changed.
 */
#include "engine/core/TagIndex.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void TagIndex::Add(GameObject& object) {
  if (object.tagList_) return;
  auto found = lists_.find(std::string_view(object.tag_));
  detail::TagList& list =
      found != lists_.end() ? found->second : lists_.try_emplace(object.tag_).first->second;
  // The pointer stays good as other tags are added: a rehash of an unordered_map does not move its
  // elements, and lists are not erased when they become empty.
  object.tagList_ = &list;
  object.tagSlot_ = list.objects.size();
  list.objects.push_back(&object);
  list.sorted = list.objects.size() == 1;
}

void TagIndex::Remove(GameObject& object) {
  detail::TagList* list = object.tagList_;
  if (!list) return;
  std::vector<GameObject*>& objects = list->objects;
  // The last object fills the gap: removing A from A, B, C leaves C, B, which needs a new sort.
  // Removing the last one keeps the order.
  if (object.tagSlot_ + 1 != objects.size()) {
    GameObject* moved = objects.back();
    objects[object.tagSlot_] = moved;
    moved->tagSlot_ = object.tagSlot_;
    list->sorted = false;
  }
  objects.pop_back();
  object.tagList_ = nullptr;
}

void TagIndex::Retag(GameObject& object, std::string tag) {
  const bool listed = object.tagList_ != nullptr;
  if (listed) Remove(object);
  object.tag_ = std::move(tag);
  if (listed) Add(object);
}

GameObject* TagIndex::First(std::string_view tag) {
  detail::TagList* list = Ordered(tag);
  return list ? list->objects.front() : nullptr;
}

void TagIndex::Collect(std::string_view tag, std::vector<GameObject*>& out) {
  out.clear();
  if (detail::TagList* list = Ordered(tag)) out.assign(list->objects.begin(), list->objects.end());
}

detail::TagList* TagIndex::Ordered(std::string_view tag) {
  auto found = lists_.find(tag);
  if (found == lists_.end() || found->second.objects.empty()) return nullptr;
  detail::TagList& list = found->second;
  if (list.objects.size() > 1 && (!list.sorted || list.sortedAt != hierarchyVersion_)) {
    if (numberedAt_ != hierarchyVersion_) NumberAll();
    std::sort(
        list.objects.begin(), list.objects.end(),
        [](const GameObject* a, const GameObject* b) { return a->lookupOrder_ < b->lookupOrder_; });
    // Sorting moved the objects, and Remove relies on each slot being right to take out the
    // correct one.
    for (std::size_t i = 0; i < list.objects.size(); ++i) list.objects[i]->tagSlot_ = i;
    list.sorted = true;
    list.sortedAt = hierarchyVersion_;
  }
  return &list;
}

void TagIndex::NumberAll() {
  std::uint64_t next = 0;
  std::vector<const GameObject*> pending;  // pre-order by hand, children pushed last to first
  for (const auto& scene : world_.scenes().allScenes()) {
    for (GameObject* root : scene->roots()) {
      pending.push_back(root);
      while (!pending.empty()) {
        const GameObject* object = pending.back();
        pending.pop_back();
        object->lookupOrder_ = ++next;
        const auto& children = object->transform()->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
          pending.push_back((*child)->gameObject());
      }
    }
  }
  numberedAt_ = hierarchyVersion_;
}

}  // namespace engine
