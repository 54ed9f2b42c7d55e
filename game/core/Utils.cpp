/*
 * Helpers that hold no data of their own and work on what the caller or the running world
 * supplies. The scene switch spans two moments: GoToScene starts an additive load, and a listener
 * finishes the change once the scene is there. The other helpers finish within the call, and
 * unusable input yields a neutral result such as a clear colour or 0, or no change.
 */
#include "game/core/Utils.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "engine/sql/RecordRegistry.h"

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

bool Utils::GoToScene(const std::string& name) {
  engine::World* world = engine::World::current();
  if (!world) return false;
  return GoToScene(*world, name);
}

// True means the load was accepted, or that nothing had to be done; the old scene is unloaded
// later, by the listener.
bool Utils::GoToScene(engine::World& world, const std::string& name) {
  if (name == kGlobalsScene) return true;
  engine::SceneManager& scenes = world.scenes();
  const engine::Scene* active = scenes.GetActiveScene();
  // Read before the load starts, because the listener makes the loaded scene the active one.
  const std::string previous = active ? active->name() : std::string();

  // One-shot: the loaded scene becomes the active one and the scene that was
  // active goes, unless it is the managers' own scene.
  auto listener = std::make_shared<engine::ListenerId>(0);
  *listener = scenes.sceneLoaded().Add(
      [&world, previous, listener](engine::Scene& loaded, engine::LoadMode) {
        engine::SceneManager& manager = world.scenes();
        // The id sits behind a shared pointer because Add returns it only after the lambda has
        // been built.
        manager.sceneLoaded().Remove(*listener);
        manager.SetActiveScene(&loaded);
        if (!previous.empty() && previous != kGlobalsScene) manager.UnloadSceneAsync(previous);
      });

  if (!scenes.LoadScene(name, engine::LoadMode::Additive)) {
    // Not left behind to take over some later, unrelated load.
    scenes.sceneLoaded().Remove(*listener);
    world.log().Error("GoToScene: the scene \"" + name + "\" could not be loaded");
    return false;
  }
  return true;
}

void Utils::ScaleAdaptive(engine::Transform* transform) {
  if (!transform || !transform->gameObject()) return;
  engine::World& world = transform->gameObject()->world();
  const engine::DeviceInfo& device = world.device();
  world.log().Info(std::to_string(device.screenHeight) + " x " +
                   std::to_string(device.screenWidth));
  // Guards the division below.
  if (device.screenWidth <= 0) return;
  // A screen 1280 wide and 800 high gives 0.625 and so the scale 0.9.
  const float ratio =
      static_cast<float>(device.screenHeight) / static_cast<float>(device.screenWidth);

  struct Range {
    float from;
    float to;
    float scale;
  };
  static constexpr Range kRanges[] = {
      {0.57f, 0.65f, 0.9f}, {0.65f, 0.73f, 0.8f}, {0.73f, 0.8f, 0.75f}, {0.8f, 0.9f, 0.7f}};
  std::optional<float> scale;
  // The loop runs on after a match, which is what lets the later range win at a shared end.
  for (const Range& range : kRanges)
    if (ratio >= range.from && ratio <= range.to) scale = range.scale;
  if (scale) transform->SetLocalScale(engine::Vector3(*scale, *scale, 0.0f));
}

std::vector<const engine::RecordType*> Utils::GetTypesInNamespace(std::string_view nameSpace) {
  return engine::RecordRegistry::global().typesInNamespace(nameSpace);
}

engine::Color Utils::ColorHexToRGB(std::string_view hexColor) {
  if (hexColor.empty() || hexColor.front() != '#') return engine::Color::Clear();
  const std::string_view digits = hexColor.substr(1);
  if (digits.size() != 6 && digits.size() != 8) return engine::Color::Clear();
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const auto high = HexDigit(digits[i]);
    const auto low = HexDigit(digits[i + 1]);
    if (!high || !low) return engine::Color::Clear();
    // Pairs fill the channels in order: "#FF8000" gives 255/255, 128/255 and 0/255, and alpha
    // keeps its preset 1.
    channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

int Utils::TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  value = std::trunc(value);
  // The ends are tested before the cast, since converting a double outside int's range is
  // undefined; -2.7 simply becomes -2.
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}
