/*
 * Animates a short-lived popup: Start hides it, then Update moves, fades and finally destroys it.
 */
#include "game/hud/ConsumeAnimUpdate.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

engine::Image* ConsumeAnimUpdate::icon() {
  return gameObject()->GetComponentInChildren<engine::Image>(true);
}

void ConsumeAnimUpdate::Start() {
  if (damage) damage->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (engine::Image* image = icon()) image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

void ConsumeAnimUpdate::Update() {
  if (alpha <= 0.0f) {
    world().Destroy(gameObject());
    return;
  }
  const float dt = world().time().deltaTime();
  engine::Vector3 at = transform()->position();
  at.y -= scroll * dt;
  transform()->SetPosition(at);
  // `duration` divides, so it must not be zero. At 1, a frame of 0.1 s takes alpha from 2 to 1.7,
  // which shows as opacity 0.3; the whole run lasts about 0.67 s.
  alpha -= 3.0f * dt / duration;
  world().log().Info("alpha: " + engine::ToText(alpha));
  Show(alpha > 1.0f ? 2.0f - alpha : alpha);
}

void ConsumeAnimUpdate::Show(float opacity) {
  if (damage) {
    engine::Color colour = damage->color();
    colour.a = opacity;
    damage->SetColor(colour);
  }
  if (engine::Image* image = icon()) image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, opacity));
}
