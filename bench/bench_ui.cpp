// Speed of the interface's pointer driver: a frame of a world with 2,000 interface objects
// under one canvas in which the pointer goes down (the press is hit-tested against every
// object), against a plain loop over the same objects doing the same arithmetic in the same run
// (map the screen point through the canvas and each object's placement, build the rectangle,
// test it, keep the topmost). Frames alternate press and release, so every frame hit-tests
// once. Reported: "ratio" = frame time / plain-loop time (goal: within 3); "ratio_flat" against
// the same arithmetic over one packed array, which shows what the object layout itself costs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kColumns = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCell = 20.0f;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Counts the presses it receives, so the driver has a handler to call.
class PressCounter : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  int presses = 0;
  void OnPointerDown(engine::PointerEventData&) override { ++presses; }
};

// The same objects as flat numbers: placement, pivot and size, as a hand-written hit test over
// the same layout model would keep them.
struct FlatBox {
  float x, y, sx, sy, pivotX, pivotY, width, height;
};
struct FlatCanvas {
  float x, y, scale;
};

// The plain loop over the same objects: for each rectangle transform, undo the canvas's and the
// object's placement, build the rectangle from pivot and size, test it; the last hit lies on top.
int PlainHitTest(const std::vector<const engine::RectTransform*>& boxes,
                 const engine::RectTransform& canvas, float px, float py) {
  int hit = -1;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const engine::RectTransform& b = *boxes[static_cast<std::size_t>(i)];
    const engine::Vector3& cp = canvas.localPosition();
    const engine::Vector3& cs = canvas.localScale();
    const float lx = (px - cp.x) / cs.x;
    const float ly = (py - cp.y) / cs.y;
    const engine::Vector3& p = b.localPosition();
    const engine::Vector3& s = b.localScale();
    const float qx = (lx - p.x) / s.x;
    const float qy = (ly - p.y) / s.y;
    const engine::Vector2 size = b.sizeDelta();
    const float minX = -b.pivot().x * size.x;
    const float minY = -b.pivot().y * size.y;
    if (qx >= minX && qx <= minX + size.x && qy >= minY && qy <= minY + size.y) hit = i;
  }
  return hit;
}

// The same over flat arrays: for each object: undo the canvas's and the object's placement, build
// the rectangle from pivot and size, test it; the last hit lies on top.
int PlainHitTest(const std::vector<FlatBox>& boxes, const FlatCanvas& canvas, float px, float py) {
  int hit = -1;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const FlatBox& b = boxes[static_cast<std::size_t>(i)];
    const float lx = (px - canvas.x) / canvas.scale;
    const float ly = (py - canvas.y) / canvas.scale;
    const float qx = (lx - b.x) / b.sx;
    const float qy = (ly - b.y) / b.sy;
    const float minX = -b.pivotX * b.width;
    const float minY = -b.pivotY * b.height;
    if (qx >= minX && qx <= minX + b.width && qy >= minY && qy <= minY + b.height) hit = i;
  }
  return hit;
}

void BM_InterfaceFrameWithPress(benchmark::State& state) {
  engine::World world;
  world.device().screenWidth = 1000;
  world.device().screenHeight = 1000;
  engine::GameObject* canvasObject = world.CreateObject<engine::RectTransform>("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  std::vector<FlatBox> flat;
  flat.reserve(kObjects);
  std::vector<const engine::RectTransform*> rects;
  rects.reserve(kObjects);
  PressCounter* counter = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* go = world.CreateObject<engine::RectTransform>("Cell", canvasObject);
    auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({kCell, kCell});
    const float x = -490.0f + static_cast<float>(i % kColumns) * kCell;
    const float y = -490.0f + static_cast<float>(i / kColumns) * kCell;
    rt->SetAnchoredPosition({x, y});
    go->AddComponent<engine::Image>();
    if (i == kObjects / 2) counter = go->AddComponent<PressCounter>();
    flat.push_back({x, y, 1.0f, 1.0f, 0.5f, 0.5f, kCell, kCell});
    rects.push_back(rt);
  }
  // The press lands on the counter's cell.
  const engine::Vector2 point(500.0f + flat[kObjects / 2].x, 500.0f + flat[kObjects / 2].y);
  engine::ScriptedInput& script = engine::Input::Of(world).Script();
  world.Run(3, kFrame);

  const auto& canvasRect = *dynamic_cast<engine::RectTransform*>(canvasObject->transform());
  double frameTime = 0.0, plainTime = 0.0, flatTime = 0.0;
  std::int64_t frames = 0;
  int plainHit = 0;
  int flatHit = 0;
  for (auto _ : state) {
    if (frames % 2 == 0) {
      script.Press(point);
    } else {
      script.Release();
    }
    auto t0 = Clock::now();
    world.Step(kFrame);
    auto t1 = Clock::now();
    plainHit = PlainHitTest(rects, canvasRect, point.x, point.y);
    benchmark::DoNotOptimize(plainHit);
    auto t2 = Clock::now();
    flatHit = PlainHitTest(flat, FlatCanvas{500.0f, 500.0f, 1.0f}, point.x, point.y);
    benchmark::DoNotOptimize(flatHit);
    auto t3 = Clock::now();
    frameTime += Seconds(t1 - t0);
    plainTime += Seconds(t2 - t1);
    flatTime += Seconds(t3 - t2);
    ++frames;
  }
  if (plainHit != kObjects / 2 || flatHit != kObjects / 2 ||
      counter->presses != static_cast<int>((frames + 1) / 2)) {
    state.SkipWithError("the hit tests disagree");
  }
  state.counters["ratio"] = plainTime > 0 ? frameTime / plainTime : 0.0;
  state.counters["frame_us"] = frames ? frameTime / static_cast<double>(frames) * 1e6 : 0.0;
  state.counters["plain_us"] = frames ? plainTime / static_cast<double>(frames) * 1e6 : 0.0;
  // For comparison: the same arithmetic over numbers packed in one array (no objects at all).
  state.counters["ratio_flat"] = flatTime > 0 ? frameTime / flatTime : 0.0;
  state.counters["objects"] = kObjects;
}

// The same world stepped without any pointer activity: what the frame costs around the press.
void BM_InterfaceFrameIdle(benchmark::State& state) {
  engine::World world;
  engine::GameObject* canvasObject = world.CreateObject<engine::RectTransform>("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  for (int i = 0; i < kObjects; ++i) {
    engine::GameObject* go = world.CreateObject<engine::RectTransform>("Cell", canvasObject);
    go->AddComponent<engine::Image>();
  }
  world.Run(3, kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["objects"] = kObjects;
}

BENCHMARK(BM_InterfaceFrameWithPress);
BENCHMARK(BM_InterfaceFrameIdle);

}  // namespace

BENCHMARK_MAIN();
