#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Undoes one transform's own placement (translation, rotation, scale) on a point of its
// parent's space. False when a scale of 0 flattens the object (nothing can be hit then).
inline bool UndoPlacement(const Transform& t, Vector3& v) {
  v -= t.localPosition();
  const Quaternion& q = t.localRotation();
  if (q.w != 1.0f) v = glm::conjugate(q) * v;
  const Vector3& s = t.localScale();
  if (s.x == 0.0f || s.y == 0.0f) return false;
  v.x /= s.x;
  v.y /= s.y;
  v.z = s.z != 0.0f ? v.z / s.z : 0.0f;
  return true;
}

// Maps a point in world space (screen pixels for interface objects) into the local space of
// `transform` by undoing each transform from the root down.
bool ToLocalPoint(const Transform* transform, const Vector2& point, Vector3& local) {
  constexpr int kMaxDepth = 128;
  const Transform* chain[kMaxDepth];
  int depth = 0;
  for (const Transform* t = transform; t; t = t->parent()) {
    if (depth == kMaxDepth) return false;
    chain[depth++] = t;
  }
  local = Vector3(point.x, point.y, 0.0f);
  for (int i = depth - 1; i >= 0; --i) {
    if (!UndoPlacement(*chain[i], local)) return false;
  }
  return true;
}

// Where a hit lies in draw order: its root canvas and the sibling path below it.
struct DrawKey {
  int sortingOrder = 0;
  std::uint64_t canvasCreation = 0;
  std::vector<std::size_t> path;
};

// True when `a` is drawn above `b`.
bool Above(const DrawKey& a, const DrawKey& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.canvasCreation != b.canvasCreation) return a.canvasCreation > b.canvasCreation;
  const std::size_t n = std::min(a.path.size(), b.path.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a.path[i] != b.path[i]) return a.path[i] > b.path[i];
  }
  return a.path.size() > b.path.size();  // a child lies above its parent
}

// Checks the canvas and group rules for a hit graphic's object and builds its draw key.
// False when no enabled canvas holds it or a group keeps it from blocking pointer rays.
bool Qualify(const GameObject& object, DrawKey& key) {
  bool groupsApply = true;
  const Canvas* rootCanvas = nullptr;
  const GameObject* rootObject = nullptr;
  for (const GameObject* go = &object; go; go = go->parent()) {
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
      Component* c = go->componentAt(i);
      if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        if (!groupsApply || !group->enabled()) continue;
        if (!group->blocksRaycasts()) return false;
        if (group->ignoreParentGroups()) groupsApply = false;
      } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
        if (!canvas->enabled()) return false;
        rootCanvas = canvas;
        rootObject = go;
      }
    }
  }
  if (!rootCanvas) return false;
  key.sortingOrder = rootCanvas->sortingOrder();
  key.canvasCreation = rootCanvas->instanceId();
  key.path.clear();
  for (const GameObject* go = &object; go != rootObject; go = go->parent()) {
    key.path.push_back(go->transform()->GetSiblingIndex());
  }
  std::reverse(key.path.begin(), key.path.end());
  return true;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  // The input service reads the devices in the same phase; making it first puts its step first.
  Input::Of(world);
  system_ = world.AddSystem(FramePhase::Input, [this](World&) { Process(); });
}

EventSystem::~EventSystem() {
  for (const Entry& e : graphics_) {
    e.graphic->registryIndex_ = Graphic::kNotRegistered;
    e.graphic->registeredWith_ = nullptr;
  }
}

void EventSystem::AddGraphic(Graphic* graphic) {
  if (!graphic || graphic->registryIndex_ != Graphic::kNotRegistered) return;
  graphic->registryIndex_ = graphics_.size();
  graphic->registeredWith_ = &world_;
  graphics_.push_back({graphic, dynamic_cast<const RectTransform*>(graphic->transform()),
                       graphic->raycastTarget()});
}

void EventSystem::UpdateGraphic(const Graphic* graphic) {
  if (!graphic || graphic->registryIndex_ >= graphics_.size()) return;
  Entry& e = graphics_[graphic->registryIndex_];
  if (e.graphic == graphic) e.target = graphic->raycastTarget();
}

void EventSystem::RemoveGraphic(Graphic* graphic) {
  if (!graphic || graphic->registryIndex_ == Graphic::kNotRegistered) return;
  const std::size_t index = graphic->registryIndex_;
  if (index < graphics_.size() && graphics_[index].graphic == graphic) {
    graphics_[index] = graphics_.back();
    graphics_[index].graphic->registryIndex_ = index;
    graphics_.pop_back();
  }
  graphic->registryIndex_ = Graphic::kNotRegistered;
  graphic->registeredWith_ = nullptr;
}

void EventSystem::CollectHits(const Vector2& screenPoint, std::vector<Graphic*>& hits) const {
  hits.clear();
  // Siblings share their parent's mapping of the point: it is worked out once per parent run.
  const Transform* lastParent = nullptr;
  bool parentValid = false;
  Vector3 inParent(0.0f);
  for (const Entry& e : graphics_) {
    if (!e.target || !e.rect) continue;
    const RectTransform& rt = *e.rect;
    const Transform* parent = rt.parent();
    if (parent != lastParent || !parent) {
      lastParent = parent;
      parentValid = parent ? ToLocalPoint(parent, screenPoint, inParent) : true;
      if (!parent) inParent = Vector3(screenPoint.x, screenPoint.y, 0.0f);
    }
    if (!parentValid) continue;
    // The object's own placement, undone on x and y only (z matters only under a rotation).
    const Vector3& lp = rt.localPosition();
    float x = inParent.x - lp.x;
    float y = inParent.y - lp.y;
    // Unrotated objects (the usual case) are told by the bits of w: one integer compare.
    const Quaternion& q = rt.localRotation();
    if (std::bit_cast<std::uint32_t>(q.w) != std::bit_cast<std::uint32_t>(1.0f)) {
      const Vector3 v = glm::conjugate(q) * Vector3(x, y, inParent.z - lp.z);
      x = v.x;
      y = v.y;
    }
    // A scale of 0 gives an infinite or undefined coordinate, which no rectangle holds.
    const Vector3& sc = rt.localScale();
    x /= sc.x;
    y /= sc.y;
    const Vector2 size = rt.size();
    const float minX = -rt.pivot().x * size.x;
    const float minY = -rt.pivot().y * size.y;
    const bool inside = (x >= minX) & (x <= minX + size.x) & (y >= minY) & (y <= minY + size.y);
    if (inside) hits.push_back(e.graphic);
  }
}

RaycastResult EventSystem::Raycast(const Vector2& screenPoint) const {
  CollectHits(screenPoint, scratch_);
  RaycastResult result;
  result.screenPosition = screenPoint;
  GameObject* best = nullptr;
  DrawKey bestKey;
  DrawKey key;
  for (Graphic* g : scratch_) {
    GameObject* go = g->gameObject();
    if (go == best) continue;
    if (!Qualify(*go, key)) continue;
    if (!best || Above(key, bestKey)) {
      best = go;
      std::swap(bestKey, key);
    }
  }
  result.gameObject = best;
  return result;
}

std::vector<GameObject*> EventSystem::RaycastAll(const Vector2& screenPoint) const {
  CollectHits(screenPoint, scratch_);
  std::vector<std::pair<DrawKey, GameObject*>> found;
  for (Graphic* g : scratch_) {
    GameObject* go = g->gameObject();
    DrawKey key;
    if (Qualify(*go, key)) found.emplace_back(std::move(key), go);
  }
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return Above(a.first, b.first); });
  std::vector<GameObject*> out;
  for (const auto& [key, go] : found) {
    if (out.empty() || out.back() != go) out.push_back(go);
  }
  return out;
}

void EventSystem::Process() {
  Input& input = Input::Of(world_);
  const Vector2 position = input.pointerPosition();
  data_.delta = havePosition_ ? position - lastPosition_ : Vector2(0.0f, 0.0f);
  data_.position = position;
  lastPosition_ = position;
  havePosition_ = true;
  if (!sendPointerEvents) {
    CancelPress();
    return;
  }
  if (input.GetPointerButtonDown(0)) {
    ProcessPress();
  } else if (input.GetPointerButtonUp(0)) {
    ProcessRelease();
  } else if (input.GetPointerButton(0)) {
    ProcessHeld();
  }
}

void EventSystem::ProcessPress() {
  data_.button = PointerEventData::InputButton::Left;
  data_.delta = {0.0f, 0.0f};
  data_.pressPosition = data_.position;
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.pointerCurrentRaycast = Raycast(data_.position);
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  pressActive_ = true;

  GameObject* target = data_.pointerCurrentRaycast.gameObject.get();
  data_.rawPointerPress = target;
  // Set before the callback so a handler can read what it was pressed on.
  data_.pointerPress = GetEventHandler<IPointerDownHandler>(target);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      target, "OnPointerDown", [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(target);

  const float now = world_.time().unscaledTime();
  if (pressed && lastClickTarget_.get() == pressed && now - data_.clickTime < multiClickTime) {
    ++data_.clickCount;
  } else {
    data_.clickCount = 1;
  }
  data_.clickTime = now;
  lastClickTarget_ = pressed;
  data_.pointerPress = pressed;

  data_.pointerDrag = GetEventHandler<IDragHandler>(target);
  if (GameObject* drag = data_.pointerDrag.get()) {
    Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
  }
}

void EventSystem::ProcessHeld() {
  if (!pressActive_) return;
  GameObject* drag = data_.pointerDrag.get();
  if (!drag) return;
  const bool moved = data_.delta.x != 0.0f || data_.delta.y != 0.0f;
  if (!data_.dragging) {
    const Vector2 d = data_.position - data_.pressPosition;
    const bool start =
        data_.useDragThreshold ? d.x * d.x + d.y * d.y >= dragThreshold * dragThreshold : moved;
    if (!start) return;
    data_.dragging = true;
    data_.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, "OnBeginDrag",
                               [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    drag = data_.pointerDrag.get();
    if (!drag) return;
  }
  if (moved) Execute<IDragHandler>(drag, "OnDrag", [this](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::ProcessRelease() {
  if (!pressActive_) return;
  pressActive_ = false;
  data_.pointerCurrentRaycast = Raycast(data_.position);
  GameObject* target = data_.pointerCurrentRaycast.gameObject.get();

  if (GameObject* pressed = data_.pointerPress.get()) {
    Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                               [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  }
  GameObject* pressed = data_.pointerPress.get();
  GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(target);
  if (pressed && pressed == clickHandler && data_.eligibleForClick) {
    Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                  [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  const bool dragged = data_.dragging && data_.pointerDrag;
  if (dragged) {
    // The target was hit before the up callback ran (a Ref: it may have gone since).
    ExecuteHierarchy<IDropHandler>(data_.pointerCurrentRaycast.gameObject.get(), "OnDrop",
                                   [this](IDropHandler& h) { h.OnDrop(data_); });
  }
  data_.eligibleForClick = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  if (dragged) {
    if (GameObject* drag = data_.pointerDrag.get()) {
      Execute<IEndDragHandler>(drag, "OnEndDrag",
                               [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
  }
  data_.dragging = false;
  data_.pointerDrag = nullptr;
}

void EventSystem::CancelPress() {
  pressActive_ = false;
  data_.dragging = false;
  data_.eligibleForClick = false;
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  data_.pointerDrag = nullptr;
}

}  // namespace engine
