// InfoItem: one line of the HUD's info block (a text and an icon) that removes itself after
// `lifeTime` seconds of game time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class InfoItem : public engine::Behaviour {
  ENGINE_CLONEABLE(InfoItem)

 public:
  InfoItem() = default;

  engine::Ref<engine::GameObject> infoImage;
  engine::Ref<engine::GameObject> infoText;
  float lifeTime = 3.0f;
  // Seconds shown so far.
  float startTime = 0.0f;

  void Start() override;
  void Update() override;

 protected:
  InfoItem(const InfoItem& other) = default;
};
