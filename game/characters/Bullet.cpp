#include "game/characters/Bullet.h"

#include <algorithm>

#include "engine/render/Renderer.h"

void Bullet::Awake() {
  TakeMaterial();
}

void Bullet::TakeMaterial() {
  auto* trail = GetComponent<engine::TrailRenderer>();
  if (!trail || !trail->material()) return;
  material = trail->material()->Clone();
  trail->SetMaterial(material);
}

void Bullet::Update() {
  // A trail given its material after creation is taken at its first frame.
  if (!material) TakeMaterial();
  if (!material) return;
  engine::Color color = material->color();
  color.a = std::max(0.0f, color.a - kFadeStep);
  material->SetColor(color);
}
