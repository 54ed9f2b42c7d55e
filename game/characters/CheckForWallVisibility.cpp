/*
 * Update casts the view ray, adds newly crossed walls to hiddenWalls, sets the outline from that
 * list and then prunes it against found_, the hits of this frame. hiddenWalls lives on between
 * frames, while found_ is rebuilt each time. SetPlayerAndCamera has to run first, since Update
 * does nothing until it has found a manager, a player and a camera.
 */
#include "game/characters/CheckForWallVisibility.h"

#include <algorithm>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/characters/PlayerManager.h"

namespace {

constexpr float kTargetLift = 1.0f;
constexpr float kFadedOpacity = 0.5f;

bool Holds(const std::vector<engine::Ref<engine::GameObject>>& walls,
           const engine::GameObject* wall) {
  return std::any_of(walls.begin(), walls.end(),
                     [wall](const engine::Ref<engine::GameObject>& w) { return w.get() == wall; });
}

}  // namespace

void CheckForWallVisibility::SetPlayerAndCamera() {
  player = world().FindWithTag(PlayerManager::kPlayerTag);
  // Cleared before the search, so a failed lookup leaves no reference to an earlier player's rig.
  playerCamera = nullptr;
  playerHighlightEffect = nullptr;
  ch = nullptr;
  if (!player) return;
  if (engine::Transform* holder = player->transform()->parent())
    for (engine::Transform* sibling : holder->children())
      if (sibling->gameObject()->GetComponent<engine::ThirdPersonCamera>()) {
        playerCamera = sibling->gameObject()->GetComponent<engine::Camera>();
        break;
      }
  playerHighlightEffect = player->GetComponent<engine::OutlineHighlight>();
  ch = player->GetComponent<PlayerManager>();
}

void CheckForWallVisibility::Update() {
  // While the manager is inactive the outline and the recorded walls stay as they last were.
  if (!ch || !ch->isActive) return;
  if (!player || !playerCamera) return;
  const engine::Vector3 from = playerCamera->transform()->position();
  const engine::Vector3 direction =
      player->transform()->position() + engine::kUp * kTargetLift - from;
  RayLength = glm::length(direction);
  found_.clear();
  // With the camera exactly on the target point the division below would be by zero. No ray is
  // cast then, found_ stays empty and the prune lets every recorded wall go.
  if (RayLength > 0.0f) {
    const auto hits = engine::Physics::Of(world()).RaycastAll(
        from, direction / RayLength, RayLength, world().layers().Mask({kWallLayer}));
    for (const engine::RaycastHit& hit : hits) {
      engine::GameObject* wall = hit.gameObject();
      if (!wall) continue;
      found_.push_back(wall);
      // Must come after the push into found_, or the prune would drop this wall. With A recorded
      // and B behind it, the loop stops at A, so B is missing from found_ and is let go if it was
      // recorded.
      if (Holds(hiddenWalls, wall)) break;
      hiddenWalls.emplace_back(wall);
    }
  }
  if (playerHighlightEffect) playerHighlightEffect->SetHighlighted(!hiddenWalls.empty());
  std::erase_if(hiddenWalls, [this](const engine::Ref<engine::GameObject>& wall) {
    if (!wall) return true;
    if (std::find(found_.begin(), found_.end(), wall.get()) != found_.end()) return false;
    if (auto* renderer = wall->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
    return true;
  });
}

void CheckForWallVisibility::Tint(engine::Renderer& renderer, float opacity) {
  if (!transparent) return;
  // Each wall fades its own copy, so walls fading together do not share an opacity.
  std::shared_ptr<engine::Material> faded = transparent->Clone();
  engine::Color color = faded->color();
  color.a = opacity;
  faded->SetColor(color);
  renderer.SetAllMaterials(faded);
}

engine::Routine CheckForWallVisibility::FadeOut(engine::Ref<engine::Renderer> wall) {
  float opacity = 1;
  while (wall) {
    opacity -= fadeSpeed * world().time().deltaTime();
    Tint(*wall, opacity);
    // The last step may overshoot: at fadeSpeed 2 and frames of 0.1 s the opacity runs 0.8, 0.6,
    // 0.4 and ends there, not at 0.5.
    if (opacity <= kFadedOpacity) {
      transitionStatus.erase(wall->gameObject()->name());
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CheckForWallVisibility::FadeIn(engine::Ref<engine::GameObject> wall) {
  float opacity = kFadedOpacity;
  while (wall) {
    auto* renderer = wall->GetComponent<engine::Renderer>();
    if (!renderer) co_return;
    opacity += fadeSpeed * world().time().deltaTime();
    Tint(*renderer, opacity);
    if (opacity >= 1.0f) {
      const std::string name = wall->name();
      // Both maps go by object name, so walls of the same name share an entry. With nothing stored
      // the wall keeps its last tinted copy.
      if (auto stored = hiddenMaterials.find(name); stored != hiddenMaterials.end())
        renderer->SetMaterials(stored->second);
      transitionStatus.erase(name);
      co_return;
    }
    co_await engine::NextFrame();
  }
}
