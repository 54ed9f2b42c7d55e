// Helpers for tests of interface components: a canvas over a known screen, boxes with images at
// given places, and a recorder of pointer callbacks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace interface_test {

// A root canvas of `size` interface units at scale 1: screen pixels and canvas units agree, and
// a child anchored at the canvas centre with anchored position (x, y) sits at screen point
// (size / 2 + (x, y)).
inline engine::GameObject* MakeCanvas(engine::World& world, const std::string& name = "Canvas",
                                      engine::Vector2 size = {1000.0f, 1000.0f}) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name);
  go->AddComponent<engine::Canvas>()->SetSize(size);
  return go;
}

inline engine::RectTransform* RectOf(engine::GameObject* go) {
  return dynamic_cast<engine::RectTransform*>(go->transform());
}

// A box under `parent`, anchored at the parent's centre, with its centre at `at` (anchored
// position) and the given size; with an image (a pointer target) unless `image` is false.
inline engine::GameObject* MakeBox(engine::World& world, const std::string& name,
                                   engine::GameObject* parent, engine::Vector2 at,
                                   engine::Vector2 size = {100.0f, 100.0f}, bool image = true) {
  engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
  engine::RectTransform* rt = RectOf(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  if (image) go->AddComponent<engine::Image>();
  return go;
}

inline engine::ScriptedInput& Script(engine::World& world) {
  return engine::Input::Of(world).Script();
}

// A tap at `at` from the middle of a canvas of `canvas` units at scale 1: the
// press and the release, a frame of `frame` seconds after each.
inline void TapFromCentre(engine::World& world, engine::Vector2 canvas, engine::Vector2 at,
                          float frame) {
  const engine::Vector2 point{canvas.x / 2 + at.x, canvas.y / 2 + at.y};
  Script(world).Press(point);
  world.Run(1, frame);
  Script(world).Release();
  world.Run(1, frame);
}

// Records every pointer callback it receives as "<object>:<callback>".
class PointerProbe : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDropHandler {
 public:
  explicit PointerProbe(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}

  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("init"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
  void OnDrop(engine::PointerEventData&) override { Note("drop"); }

 private:
  void Note(const char* what) { log_->push_back(name() + ":" + what); }
  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace interface_test
