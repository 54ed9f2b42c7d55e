/*
 * Runs a number's short life: Awake makes it opaque and subscribes to hero events, Update lifts
 * and fades it, and OnDestroy unsubscribes. The alpha field is both the opacity and the remaining
 * lifetime, so the object is destroyed in the update after it reaches zero.
 */
#include "game/characters/DamageIndicatorPositionUpdate.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/events/EventsServer.h"

void DamageIndicatorPositionUpdate::Awake() {
  alpha = 1;
  gameCamera = engine::Camera::main(world());
  FaceCamera();
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &DamageIndicatorPositionUpdate::OnGameStarted);
    // Set only when a bus took the listener, so OnDestroy removes nothing that was never added.
    listening_ = true;
  }
}

void DamageIndicatorPositionUpdate::OnDestroy() {
  // Numbers come and go by the hundred: leave no dead listener behind.
  if (!listening_) return;
  if (EventsServer* bus = character_services::Bus())
    bus->RemoveListener(this, &DamageIndicatorPositionUpdate::OnGameStarted);
  listening_ = false;
}

void DamageIndicatorPositionUpdate::Update() {
  if (alpha <= 0) {
    world().Destroy(gameObject());
    return;
  }
  const float dt = world().time().deltaTime();
  transform()->SetPosition(transform()->position() + engine::kUp * (scroll * dt));
  // At duration 1.5 a frame of 0.03 s takes 0.02 off, which makes about 50 frames.
  alpha -= dt / duration;
  if (engine::TextLabel3D* text = damage.get()) text->faceColor.a = alpha;
  FaceCamera();
}

void DamageIndicatorPositionUpdate::SetExp() {
  // Multiplies the current value, 1.5 becoming 4.5, so a second call would triple it again.
  duration *= 3;
  if (engine::TextLabel3D* text = damage.get()) {
    text->color = engine::Color::Green();
    if (auto* textAnimator = text->GetComponent<engine::Animator>())
      textAnimator->SetFloat("SpeedMultiplier", 0.2f);
  }
  transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
}

void DamageIndicatorPositionUpdate::OnGameStarted(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::Ready) gameCamera = engine::Camera::main(world());
}

void DamageIndicatorPositionUpdate::FaceCamera() {
  // Turned as the camera is, the number reads flat on the screen.
  if (engine::Camera* camera = gameCamera.get())
    transform()->SetRotation(camera->transform()->rotation());
}
