#pragma once

// CheckForWallVisibility: notices the walls (layer "isDisappearing") between
// the player's third-person camera and the player, and shows the player's
// outline while one hides them. Each frame while the player's manager is
// active, a ray from the camera to a point 1 above the player's feet records
// every wall it crosses, nearest first, up to the first one already recorded.
// The outline then follows whether any wall is recorded, and every recorded
// wall the ray no longer crossed is let go, its renderer shown again. So the
// outline stays one frame longer than the wall, and a wall behind one that
// stays recorded is let go.
//
// Recorded walls stay as they are: only the outline shows the player. The
// fade routines turn a wall see-through and back, but nothing starts them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "game/core/MegaBehavior.h"

class PlayerManager;

class CheckForWallVisibility : public MegaBehavior {
 public:
  static constexpr const char* kWallLayer = "isDisappearing";

  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<PlayerManager> ch;
  engine::Ref<engine::OutlineHighlight> playerHighlightEffect;
  // Opacity change per second of the fades.
  float fadeSpeed = 2;
  std::vector<engine::Ref<engine::GameObject>> hiddenWalls;
  // The own materials of faded walls, by wall name.
  std::map<std::string, std::vector<std::shared_ptr<engine::Material>>> hiddenMaterials;
  // Walls with a fade under way, by wall name.
  std::map<std::string, bool> transitionStatus;
  // Length of the last view ray.
  float RayLength = 60;
  // The see-through material of the fades.
  std::shared_ptr<engine::Material> transparent;
  std::shared_ptr<engine::Material> instantiatedMaterial;

  // Takes the player's body (tag "Player"), the camera of the third-person
  // rig next to it, its outline and its manager; called where the player is placed.
  void SetPlayerAndCamera();

  // The wall's renderer turns see-through down to half opacity.
  engine::Routine FadeOut(engine::Ref<engine::Renderer> wall);
  // The wall turns opaque again and gets back its stored materials.
  engine::Routine FadeIn(engine::Ref<engine::GameObject> wall);

  // The check of this frame.
  void Update() override;

 private:
  void Tint(engine::Renderer& renderer, float opacity);
  std::vector<engine::GameObject*> found_;
};
