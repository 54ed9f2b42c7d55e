/*
 * Keeps two snapshots of the input state, the current frame and the one before, and answers
 * queries by reading or comparing them. BeginFrame moves the current snapshot to the previous one,
 * lets the source update a copy, then rebuilds the touch list and updates the joystick from the
 * pair. The went-down and went-up queries therefore hold for a single frame, and a second
 * BeginFrame within one frame would lose them.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputRecording.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

Input::Input() = default;

Input::Input(World& world) {
  // The callback holds this object's address, so the service must not move or be destroyed while
  // the world still runs frames.
  world.AddSystem(FramePhase::Input, [this](World&) { BeginFrame(); });
}

Input::~Input() = default;

Input& Input::Of(World& world) {
  return world.GetService<Input>();
}

// The frame count restarts so that the new source is asked for its frame 0 next. The current state
// is kept, and the new source builds on it.
void Input::SetSource(std::shared_ptr<InputSource> source) {
  source_ = std::move(source);
  sourceFrame_ = 0;
}

ScriptedInput& Input::Script() {
  if (auto* scripted = dynamic_cast<ScriptedInput*>(source_.get())) return *scripted;
  auto script = std::make_shared<ScriptedInput>();
  // The reference is taken before the pointer is moved away; the object stays alive because
  // source_ then owns it.
  ScriptedInput& ref = *script;
  SetSource(std::move(script));
  return ref;
}

std::string Input::PlayRecording(const std::string& path) {
  auto loaded = InputRecording::Load(path);
  if (!loaded.recording) return loaded.error;
  SetSource(loaded.recording->Player());
  return {};
}

void Input::BeginFrame() {
  // Starting from a copy keeps held keys, buttons and fingers down without the source repeating
  // them. Scroll is an amount per frame, so it is zeroed or one notch would repeat forever.
  InputFrame next = current_;
  next.scroll = 0.0f;
  if (source_) source_->Fill(next, sourceFrame_++);
  previous_ = std::move(current_);
  current_ = std::move(next);
  DeriveTouches();
  joystick_.Update(previous_, current_);
  ++frameCount_;
}

// Needs both snapshots already advanced. A finger going from (10, 5) to (13, 5) gets the delta (3,
// 0) and the phase Moved.
void Input::DeriveTouches() {
  touches_.clear();
  for (const auto& contact : current_.touches) {
    Touch touch;
    touch.fingerId = contact.id;
    touch.position = contact.position;
    if (const TouchContact* before = previous_.FindTouch(contact.id)) {
      touch.deltaPosition = contact.position - before->position;
      const bool moved = touch.deltaPosition.x != 0.0f || touch.deltaPosition.y != 0.0f;
      touch.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    } else {
      touch.phase = TouchPhase::Began;
    }
    touches_.push_back(touch);
  }
  // A lifted finger is in the previous snapshot for one frame only, so Ended is reported once,
  // after the fingers still down.
  for (const auto& contact : previous_.touches) {
    if (current_.FindTouch(contact.id)) continue;
    touches_.push_back({contact.id, contact.position, {0.0f, 0.0f}, TouchPhase::Ended});
  }
}

// Two keys of the same direction count once, and opposite directions cancel to 0.
float Input::KeyAxis(KeyCode negativeA, KeyCode negativeB, KeyCode positiveA,
                     KeyCode positiveB) const {
  float value = 0.0f;
  if (current_.IsHeld(negativeA) || current_.IsHeld(negativeB)) value -= 1.0f;
  if (current_.IsHeld(positiveA) || current_.IsHeld(positiveB)) value += 1.0f;
  return value;
}

float Input::GetAxis(std::string_view name) const {
  auto fed = [this](std::string_view axis) {
    auto it = current_.axes.find(axis);
    return it == current_.axes.end() ? 0.0f : it->second;
  };
  if (name == kHorizontal) {
    const float v = fed(name) + joystick_.value().x +
                    KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    // With 0.5 fed in and D held the sum is 1.5, which is cut to 1.
    return std::clamp(v, -1.0f, 1.0f);
  }
  if (name == kVertical) {
    const float v = fed(name) + joystick_.value().y +
                    KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    return std::clamp(v, -1.0f, 1.0f);
  }
  if (name == kPointerX) return pointerDelta().x * pointerSensitivity;
  if (name == kPointerY) return pointerDelta().y * pointerSensitivity;
  if (name == kScrollWheel) return current_.scroll;
  return fed(name);
}

int Input::NumberKeyDown() const {
  for (int digit = 0; digit <= 9; ++digit) {
    if (GetKeyDown(NumberKey(digit))) return digit;
  }
  return -1;
}

bool Input::GetPointerButton(int button) const {
  if (button < 0 || button >= InputFrame::kPointerButtons) return false;
  return current_.pointerButtons[static_cast<std::size_t>(button)];
}

bool Input::GetPointerButtonDown(int button) const {
  if (button < 0 || button >= InputFrame::kPointerButtons) return false;
  const auto b = static_cast<std::size_t>(button);
  return current_.pointerButtons[b] && !previous_.pointerButtons[b];
}

bool Input::GetPointerButtonUp(int button) const {
  if (button < 0 || button >= InputFrame::kPointerButtons) return false;
  const auto b = static_cast<std::size_t>(button);
  return !current_.pointerButtons[b] && previous_.pointerButtons[b];
}

bool Input::GetButton(std::string_view name) const {
  return name == kFire1 && GetPointerButton(0);
}

bool Input::GetButtonDown(std::string_view name) const {
  return name == kFire1 && GetPointerButtonDown(0);
}

bool Input::GetButtonUp(std::string_view name) const {
  return name == kFire1 && GetPointerButtonUp(0);
}

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<std::size_t>(index)];
}

}  // namespace engine
