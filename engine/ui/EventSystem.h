// EventSystem: the interface's pointer driver, one per world. At the start of every frame,
// right after the input service has read the devices, it follows the primary pointer: it
// hit-tests the interface at a press and at a release, and sends the pointer callbacks of
// EventHandlers.h to the objects concerned. One pointer at a time.
//
// Hit-testing: the targets are the enabled graphics with "is a pointer target" set, on active
// objects under an enabled canvas, whose rectangle holds the point, and that no canvas group on
// them or above them keeps from blocking pointer rays. The topmost one wins, in draw order:
// root canvases by sorting order, then creation order; inside a canvas later siblings lie above
// earlier ones and children above their parents.
//
// A press: pointer down goes to the first object from the target upwards that handles it (the
// pressed object; without one, the first that handles clicks), initialize-potential-drag to
// the first that handles drags (the dragged object). While the press lasts: begin drag once the
// pointer is `dragThreshold` pixels from where it went down, then drag at every movement. At the
// release: pointer up (pressed object); click when the release is over the pressed object and
// no drag began; after a drag, drop to the first drop handler from the target under the
// pointer upwards (nothing over empty space), then end drag (dragged object).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class RectTransform;

class EventSystem {
 public:
  explicit EventSystem(World& world);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The pointer driver of a world (made on first use; interface graphics make it when they
  // are enabled, so every world with an interface has one).
  static EventSystem& Of(World& world) { return world.GetService<EventSystem>(); }

  // Pixels the pointer must move from its press before a drag begins.
  float dragThreshold = 10.0f;
  // Seconds (unscaled) within which a second press on the same object counts as a multi-click.
  float multiClickTime = 0.3f;
  // While false the driver sends nothing; a press in progress is let go without callbacks.
  bool sendPointerEvents = true;

  // One frame of the pointer (the world calls it; tests without frames may too).
  void Process();

  // The topmost pointer target at a screen point.
  RaycastResult Raycast(const Vector2& screenPoint) const;
  // Every pointer target at a screen point, topmost first, one entry per object.
  std::vector<GameObject*> RaycastAll(const Vector2& screenPoint) const;

  // The pointer data of the current (or last) press.
  PointerEventData& pointer() { return data_; }
  const PointerEventData& pointer() const { return data_; }

  // ---- delivering callbacks
  // The first object from `target` upwards with an enabled component handling H, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* target) {
    for (GameObject* go = target; go; go = go->parent()) {
      if (HasHandler<H>(*go)) return go;
    }
    return nullptr;
  }
  // Calls `call(handler)` on every enabled component of `target` handling H, each through the
  // world's guard under the step name `step`. Returns whether any was called.
  template <class H, class F>
  bool Execute(GameObject* target, std::string_view step, F&& call) {
    if (!target) return false;
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < target->componentCount(); ++i) {
      Component* c = target->componentAt(i);
      if (IsEnabledHandler<H>(c)) handlers.emplace_back(c);
    }
    for (const auto& ref : handlers) {
      Component* c = ref.get();
      if (!c || !IsEnabledHandler<H>(c)) continue;
      H* handler = dynamic_cast<H*>(c);
      world_.Guard(c, step, [&] { call(*handler); });
    }
    return !handlers.empty();
  }
  // Execute on the first object from `target` upwards that handles H; returns that object.
  template <class H, class F>
  GameObject* ExecuteHierarchy(GameObject* target, std::string_view step, F&& call) {
    GameObject* handlerObject = GetEventHandler<H>(target);
    if (handlerObject) Execute<H>(handlerObject, step, std::forward<F>(call));
    return handlerObject;
  }

  // ---- used by Graphic
  void AddGraphic(Graphic* graphic);
  void RemoveGraphic(Graphic* graphic);
  // The graphic's pointer-target flag changed.
  void UpdateGraphic(const Graphic* graphic);
  std::size_t graphicCount() const { return graphics_.size(); }

 private:
  template <class H>
  static bool IsEnabledHandler(Component* c) {
    if (!c || !dynamic_cast<H*>(c)) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
  }
  template <class H>
  static bool HasHandler(const GameObject& go) {
    for (std::size_t i = 0; i < go.componentCount(); ++i) {
      if (IsEnabledHandler<H>(go.componentAt(i))) return true;
    }
    return false;
  }

  // Hit graphics at the point that pass the canvas and group rules, unsorted.
  void CollectHits(const Vector2& screenPoint, std::vector<Graphic*>& hits) const;
  void ProcessPress();
  void ProcessHeld();
  void ProcessRelease();
  void CancelPress();

  World& world_;
  SystemId system_ = 0;
  PointerEventData data_;
  Vector2 lastPosition_{0.0f, 0.0f};
  bool havePosition_ = false;
  bool pressActive_ = false;
  Ref<GameObject> lastClickTarget_;
  // Enabled graphics with their rectangle transforms (null for graphics on plain transforms),
  // looked up once when they are enabled: the hit test runs over this list.
  struct Entry {
    Graphic* graphic;
    const RectTransform* rect;
    bool target;  // the graphic's "is a pointer target", kept in step by UpdateGraphic
  };
  std::vector<Entry> graphics_;
  mutable std::vector<Graphic*> scratch_;
};

}  // namespace engine
