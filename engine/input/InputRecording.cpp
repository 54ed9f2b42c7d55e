/*
 * Turns input events into line-based text and back, and builds them by comparing successive
 * frames. Parse splits each line into words and lets ParseCommand fill in the event; ToText writes
 * the same commands, so the two must change together. Load and Save add the file access, and
 * Player wraps the events in a ScriptedInput that can be installed as a source.
 * InputRecorder::Capture has to run once per frame, since its frame number advances with each
 * call.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr std::int64_t kMaxFrame = 1'000'000'000;
constexpr float kMaxCoordinate = 1.0e7f;

// The views point into the line, so they are valid only as long as its text is. '\r' counts as a
// blank, which lets files with Windows line ends parse alike.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<std::int64_t> ReadInt(std::string_view word) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12x" stops at the x and is refused, as is a number too large
  // for the type.
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<float> ReadFloat(std::string_view word) {
  float value = 0.0f;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  // from_chars accepts "inf" and "nan", so those are turned away here along with values beyond the
  // limit.
  if (!std::isfinite(value) || std::fabs(value) > kMaxCoordinate) return std::nullopt;
  return value;
}

std::string WriteFloat(float value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale, so a replay gets the exact value.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

// Parses one command line into `event`; returns an error text or empty.
std::string ParseCommand(const std::vector<std::string_view>& w, InputEvent& event) {
  using Kind = InputEvent::Kind;
  // w[0] is the frame number, so a command's arguments start at w[2]. The caller must pass at
  // least two words.
  const std::string_view command = w[1];
  const std::size_t n = w.size();
  auto point = [&](std::size_t at) -> std::optional<glm::vec2> {
    if (at + 1 >= n) return std::nullopt;
    auto x = ReadFloat(w[at]);
    auto y = ReadFloat(w[at + 1]);
    if (!x || !y) return std::nullopt;
    return glm::vec2(*x, *y);
  };
  auto button = [&](std::size_t at) -> std::optional<int> {
    // A missing button means the primary one: "30 press 10 20" has 4 words, so button(4) gives 0.
    // A button that is present but invalid gives no value and fails the command.
    if (at >= n) return 0;
    auto b = ReadInt(w[at]);
    if (!b || *b < 0 || *b >= InputFrame::kPointerButtons) return std::nullopt;
    return static_cast<int>(*b);
  };

  if (command == "press") {
    auto p = point(2);
    auto b = button(4);
    // Counting the words as well refuses trailing extras, which would otherwise be ignored
    // silently.
    if (!p || !b || n > 5) return "press needs x y [button]";
    event.kind = Kind::PointerDown;
    event.point = *p;
    event.button = *b;
  } else if (command == "move") {
    auto p = point(2);
    if (!p || n != 4) return "move needs x y";
    event.kind = Kind::PointerMove;
    event.point = *p;
  } else if (command == "release") {
    auto b = button(2);
    if (!b || n > 3) return "release takes an optional button";
    event.kind = Kind::PointerUp;
    event.button = *b;
  } else if (command == "key") {
    if (n != 4) return "key needs a name and down or up";
    auto key = KeyFromName(w[2]);
    if (!key) return "unknown key '" + std::string(w[2]) + "'";
    if (w[3] != "down" && w[3] != "up") return "key needs down or up";
    event.kind = w[3] == "down" ? Kind::KeyDown : Kind::KeyUp;
    event.key = *key;
  } else if (command == "axis") {
    auto v = n == 4 ? ReadFloat(w[3]) : std::nullopt;
    if (!v) return "axis needs a name and a value";
    event.kind = Kind::Axis;
    event.axis = std::string(w[2]);
    event.value = *v;
  } else if (command == "scroll") {
    auto v = n == 3 ? ReadFloat(w[2]) : std::nullopt;
    if (!v) return "scroll needs a value";
    event.kind = Kind::Scroll;
    event.value = *v;
  } else if (command == "touch") {
    // The shortest form, "30 touch 2 up", has 4 words, so w[3] can be read below once an id was
    // found.
    auto id = n >= 4 ? ReadInt(w[2]) : std::nullopt;
    if (!id || *id < 0 || *id > 1000) return "touch needs a finger id from 0 to 1000";
    event.button = static_cast<int>(*id);
    if (w[3] == "up") {
      if (n != 4) return "touch up takes no position";
      event.kind = Kind::TouchUp;
    } else if (w[3] == "down" || w[3] == "move") {
      auto p = point(4);
      if (!p || n != 6) return "touch down and move need x y";
      event.kind = w[3] == "down" ? Kind::TouchDown : Kind::TouchMove;
      event.point = *p;
    } else {
      return "touch needs down, move or up";
    }
  } else {
    return "unknown command '" + std::string(command) + "'";
  }
  return {};
}

}  // namespace

// All or nothing: the recording is set only after the last line passed, so one bad line yields an
// error and no events.
InputRecording::ParseResult InputRecording::Parse(std::string_view text) {
  ParseResult result;
  std::vector<InputEvent> events;
  bool headerSeen = false;
  std::int64_t lastFrame = 0;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  auto fail = [&](const std::string& message) {
    result.error = "line " + std::to_string(lineNumber) + ": " + message;
    return result;
  };
  while (pos < text.size()) {
    // A last line without a newline ends at the text's end; pos then becomes size + 1 and the loop
    // stops.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    const auto words = SplitWords(line);
    // Blank and comment lines are skipped after being counted, so error messages give the line as
    // an editor shows it.
    if (words.empty() || words[0].starts_with('#')) continue;
    if (!headerSeen) {
      if (words.size() != 2 || words[0] != "input-recording" || words[1] != "1") {
        return fail("expected the header '" + std::string(kHeader) + "'");
      }
      headerSeen = true;
      continue;
    }
    if (words.size() < 2) return fail("expected a frame and a command");
    auto frame = ReadInt(words[0]);
    if (!frame || *frame < 0 || *frame > kMaxFrame) return fail("bad frame number");
    // Equal frames are allowed, as one frame can hold several events, which keep their order in
    // the file.
    if (*frame < lastFrame) return fail("frames must not go down");
    lastFrame = *frame;
    InputEvent event;
    event.frame = *frame;
    const std::string error = ParseCommand(words, event);
    if (!error.empty()) return fail(error);
    events.push_back(std::move(event));
  }
  if (!headerSeen) {
    // Text that is empty or holds only comments has no offending line, so the error points to the
    // first.
    lineNumber = 1;
    return fail("expected the header '" + std::string(kHeader) + "'");
  }
  result.recording = InputRecording(std::move(events));
  return result;
}

InputRecording::ParseResult InputRecording::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    ParseResult result;
    result.error = "cannot read the input file '" + path + "'";
    return result;
  }
  std::ostringstream content;
  content << file.rdbuf();
  return Parse(content.str());
}

std::string InputRecording::ToText() const {
  using Kind = InputEvent::Kind;
  std::string out(kHeader);
  out += '\n';
  // The file's frames never go down, while events added by hand may come in any order; the
  // player plays them sorted the same way, so the file replays as the recording does.
  std::vector<const InputEvent*> ordered;
  ordered.reserve(events_.size());
  for (const auto& e : events_) ordered.push_back(&e);
  // The sort must be stable: a key going down and up in frame 5 has to stay in that order, or the
  // key would end up held.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const InputEvent* a, const InputEvent* b) { return a->frame < b->frame; });
  for (const InputEvent* event : ordered) {
    const InputEvent& e = *event;
    // A frame before the first plays in the first, so it is written as 0.
    std::string line = std::to_string(std::max<std::int64_t>(e.frame, 0)) + ' ';
    switch (e.kind) {
      case Kind::PointerDown:
        line += "press " + WriteFloat(e.point.x) + ' ' + WriteFloat(e.point.y);
        if (e.button != 0) line += ' ' + std::to_string(e.button);
        break;
      case Kind::PointerMove:
        line += "move " + WriteFloat(e.point.x) + ' ' + WriteFloat(e.point.y);
        break;
      case Kind::PointerUp:
        line += "release";
        if (e.button != 0) line += ' ' + std::to_string(e.button);
        break;
      case Kind::KeyDown:
      case Kind::KeyUp:
        // A key without a name could not be read back, so the event is dropped; continue moves on
        // to the next event and the begun line is never written.
        if (KeyName(e.key).empty()) continue;
        line += "key " + std::string(KeyName(e.key)) + (e.kind == Kind::KeyDown ? " down" : " up");
        break;
      case Kind::Axis:
        // A blank inside the name would split it into extra words and make the whole file fail to
        // parse, so such an event is left out.
        if (e.axis.empty() || e.axis.find_first_of(" \t\r\n") != std::string::npos) continue;
        line += "axis " + e.axis + ' ' + WriteFloat(e.value);
        break;
      case Kind::Scroll:
        line += "scroll " + WriteFloat(e.value);
        break;
      case Kind::TouchDown:
      case Kind::TouchMove:
        line += "touch " + std::to_string(e.button) +
                (e.kind == Kind::TouchDown ? " down " : " move ") + WriteFloat(e.point.x) + ' ' +
                WriteFloat(e.point.y);
        break;
      case Kind::TouchUp:
        line += "touch " + std::to_string(e.button) + " up";
        break;
    }
    out += line;
    out += '\n';
  }
  return out;
}

bool InputRecording::Save(const std::string& path, std::string* error) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << ToText();
  // Tested after writing, so this covers both a file that did not open and a stream that failed
  // during the write.
  if (!file) {
    if (error) *error = "cannot write the input file '" + path + "'";
    return false;
  }
  return true;
}

std::int64_t InputRecording::frameCount() const {
  std::int64_t count = 0;
  // Frames count from 0, so a last event at frame 41 gives 42. The maximum is taken over all
  // events because they may be out of order; no events give 0.
  for (const auto& e : events_) count = std::max(count, e.frame + 1);
  return count;
}

std::shared_ptr<ScriptedInput> InputRecording::Player() const {
  return std::make_shared<ScriptedInput>(events_);
}

// Records the net difference between the two states, so applying the events to the previous state
// brings about the changes found here. A frame without changes adds no events.
void InputRecorder::Capture(const InputFrame& previous, const InputFrame& current) {
  using Kind = InputEvent::Kind;
  auto add = [this](InputEvent e) {
    e.frame = frame_;
    recording_.Add(std::move(e));
  };
  // Moves come before presses so that a press replays at the position it happened.
  const bool moved = current.pointerPosition != previous.pointerPosition;
  // A press carries its own position, so a separate move is needed only when no button went down
  // in this frame.
  bool pressedHere = false;
  for (int b = 0; b < InputFrame::kPointerButtons; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (current.pointerButtons[i] && !previous.pointerButtons[i]) {
      InputEvent e;
      e.kind = Kind::PointerDown;
      e.point = current.pointerPosition;
      e.button = b;
      add(e);
      pressedHere = true;
    }
  }
  if (moved && !pressedHere) {
    InputEvent e;
    e.kind = Kind::PointerMove;
    e.point = current.pointerPosition;
    add(e);
  }
  for (int b = 0; b < InputFrame::kPointerButtons; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (!current.pointerButtons[i] && previous.pointerButtons[i]) {
      InputEvent e;
      e.kind = Kind::PointerUp;
      e.button = b;
      add(e);
    }
  }
  // A key is recorded when it changes, not while it stays held; the replayed state keeps it down
  // until the matching up event.
  for (KeyCode key : current.keys) {
    if (previous.IsHeld(key)) continue;
    InputEvent e;
    e.kind = Kind::KeyDown;
    e.key = key;
    add(e);
  }
  for (KeyCode key : previous.keys) {
    if (current.IsHeld(key)) continue;
    InputEvent e;
    e.kind = Kind::KeyUp;
    e.key = key;
    add(e);
  }
  for (const auto& [name, value] : current.axes) {
    auto before = previous.axes.find(name);
    // An axis seen for the first time is recorded even at 0; after that only a different value is.
    if (before != previous.axes.end() && before->second == value) continue;
    InputEvent e;
    e.kind = Kind::Axis;
    e.axis = name;
    e.value = value;
    add(e);
  }
  // Scroll is compared with 0 rather than with the previous frame, since it starts afresh each
  // frame: 1 notch in two successive frames must give two events.
  if (current.scroll != 0.0f) {
    InputEvent e;
    e.kind = Kind::Scroll;
    e.value = current.scroll;
    add(e);
  }
  for (const auto& touch : current.touches) {
    const TouchContact* before = previous.FindTouch(touch.id);
    if (before && before->position == touch.position) continue;
    InputEvent e;
    // A finger absent from the previous frame has just landed; a known one gets here only if its
    // position changed.
    e.kind = before ? Kind::TouchMove : Kind::TouchDown;
    e.button = touch.id;
    e.point = touch.position;
    add(e);
  }
  for (const auto& touch : previous.touches) {
    if (current.FindTouch(touch.id)) continue;
    InputEvent e;
    e.kind = Kind::TouchUp;
    e.button = touch.id;
    add(e);
  }
  // Advances even when nothing was recorded, so pauses between events keep their length in the
  // replay.
  ++frame_;
}

}  // namespace engine
