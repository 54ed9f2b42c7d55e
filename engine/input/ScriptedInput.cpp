/*
 * Keeps a queue of input events sorted by frame, plays it into the frame state, and lets a script
 * append to it during playback. The builder calls fill in an event and pass it to Add, which
 * stamps it with the cursor's frame. Fill applies the events that are due and then advances
 * played_, the number of the next frame to fill. Events before next_ have been applied and those
 * from next_ on are pending.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <utility>

namespace engine {

ScriptedInput::ScriptedInput(std::vector<InputEvent> events) : events_(std::move(events)) {
  // The sort must be stable so that a press and a release in the same frame replay in the order
  // given.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  // Events added later join the last given frame unless Next is called first.
  if (!events_.empty()) cursor_ = std::max<std::int64_t>(0, events_.back().frame);
}

ScriptedInput& ScriptedInput::Add(InputEvent event) {
  // The cursor never points into the past: events queued after playback moved on go to the
  // next frame to be filled.
  event.frame = std::max(cursor_, played_);
  // Keep the list sorted: insert after every event of the same or an earlier frame.
  auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                             event.frame,
                             [](std::int64_t f, const InputEvent& e) { return f < e.frame; });
  // The search began at next_, so the insert never shifts events already played and next_ stays
  // correct.
  events_.insert(at, std::move(event));
  return *this;
}

ScriptedInput& ScriptedInput::Press(glm::vec2 point, int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerDown;
  e.point = point;
  e.button = button;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::MoveTo(glm::vec2 point) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerMove;
  e.point = point;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::Release(int button) {
  InputEvent e;
  e.kind = InputEvent::Kind::PointerUp;
  e.button = button;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::KeyDown(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::KeyUp(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyUp;
  e.key = key;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::SetAxis(std::string name, float value) {
  InputEvent e;
  e.kind = InputEvent::Kind::Axis;
  e.axis = std::move(name);
  e.value = value;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::Scroll(float notches) {
  InputEvent e;
  e.kind = InputEvent::Kind::Scroll;
  e.value = notches;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::TouchDown(int finger, glm::vec2 point) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchDown;
  // Touch events carry the finger id in the button field.
  e.button = finger;
  e.point = point;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::TouchMove(int finger, glm::vec2 point) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchMove;
  e.button = finger;
  e.point = point;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::TouchUp(int finger) {
  InputEvent e;
  e.kind = InputEvent::Kind::TouchUp;
  e.button = finger;
  return Add(std::move(e));
}

ScriptedInput& ScriptedInput::Next(int frames) {
  // Counts from the next frame to fill if playback has overtaken the cursor: with cursor_ 2 and
  // played_ 10, Next(3) gives 13.
  cursor_ = std::max(cursor_, played_) + std::max(frames, 0);
  return *this;
}

void ScriptedInput::Fill(InputFrame& state, std::int64_t /*frame*/) {
  // Playback keeps its own count, so a script installed mid-run starts at its own frame 0.
  while (next_ < events_.size() && events_[next_].frame <= played_) {
    events_[next_].ApplyTo(state);
    ++next_;
  }
  ++played_;
}

bool ScriptedInput::Finished() const {
  // A trailing Next holds the script open: a fresh script with only Next(3) needs three fills
  // before this is true.
  return next_ >= events_.size() && cursor_ <= played_;
}

}  // namespace engine
