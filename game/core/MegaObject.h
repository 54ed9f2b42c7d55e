// MegaObject: a MegaBehavior with cached getters of the components an
// interface or animated object usually has, and a map of its descendants'
// MegaObjects. Each getter looks the component up at first use and again
// whenever the cached one is missing or destroyed.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaBehavior.h"

class ScrollTable;

class MegaObject : public MegaBehavior {
 public:
  // Like MegaBehavior::Children, but maps each descendant's name to its
  // MegaObject; descendants without one are given one while it is built.
  class MegaChildren {
   public:
    MegaChildren() = default;
    explicit MegaChildren(engine::Transform* root);
    bool Contains(const std::string& name) const { return map.find(name) != map.end(); }
    // The entry `name`; throws engine::KeyNotFoundException when missing.
    MegaObject* at(const std::string& name) const;
    std::size_t size() const { return map.size(); }

    std::map<std::string, engine::Ref<MegaObject>> map;
    engine::Ref<engine::Transform> transform;
  };

  // Hides MegaBehavior::children(); GetChild and GetMegaChild keep using the
  // object map of MegaBehavior.
  const MegaChildren& children();

  engine::RectTransform* rectTransform() { return Cached(_rectTransform); }
  engine::CanvasGroup* canvasGroup() { return Cached(_canvasGroup); }
  engine::Image* image() { return Cached(_image); }
  engine::TextGraphic* textMesh() { return Cached(_textMesh); }
  engine::Animation* animation() { return Cached(_animation); }
  engine::Animator* animator() { return Cached(_animator); }
  engine::Button* button() { return Cached(_button); }
  // ScrollTable lives with the interface toolkit; callers include its header.
  template <class T = ScrollTable>
  T* scrollTable() {
    return Cached<T>(_scrollTable);
  }
  // The rectangle of rectTransform() in its local units (empty without one).
  engine::Rect rect() {
    engine::RectTransform* r = rectTransform();
    return r ? r->rect() : engine::Rect{};
  }

 private:
  template <class T>
  T* Cached(engine::Ref<T>& cache) {
    if (!cache) cache = GetComponent<T>();
    return cache.get();
  }

  std::optional<MegaChildren> _children;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::TextGraphic> _textMesh;
  engine::Ref<engine::Animation> _animation;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Button> _button;
  engine::Ref<ScrollTable> _scrollTable;
};
