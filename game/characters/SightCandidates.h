#pragma once

// SightCandidates: the objects of a tag that the characters' sight and aim go
// through ("Enemy" for the player's side, "Character" for the enemy side),
// with their positions, shared by every character of a world. A crowded level
// has every character look over every other one each frame; reading each
// position through its object every time costs more than the looks
// themselves, so each tag's list and positions are taken at its first look of
// a frame and kept for the rest of it.
//
// The list is checked against the tag's live objects at every look, in the
// engine's lookup order: an object that came, went, changed its tag or was
// made inactive in the meantime makes the list new. A candidate moved later
// in the same frame is seen where it stood at the first look; the characters
// move in the agents' and physics' steps, between the frames' updates.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class SightCandidates {
 public:
  struct Candidate {
    engine::GameObject* object = nullptr;
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
  };

  explicit SightCandidates(engine::World& world) : world_(world) {}
  SightCandidates(const SightCandidates&) = delete;
  SightCandidates& operator=(const SightCandidates&) = delete;

  // The active objects of `tag` in lookup order, with their positions. Valid
  // until the next call.
  const std::vector<Candidate>& Of(std::string_view tag);

 private:
  struct Snapshot {
    std::string tag;
    std::int64_t frame = -1;
    std::vector<engine::GameObject*> objects;
    std::vector<Candidate> candidates;
  };

  engine::World& world_;
  std::vector<Snapshot> snapshots_;
  std::vector<engine::GameObject*> live_;
};
