#pragma once

// RunRaidWatch: what `game run` follows in a level scene after the arrival.
// Once a frame it looks at the characters in lookup order and at the player's
// body and tells each hit (a fall of hit points), each kill (by the player
// when the player's body dealt the last blow) and the player's death; it
// knows when the raid is over (the player dead, or the raid cleared: the
// level brought characters in, none of its spawn routines still runs and no
// enemy is alive) and closes with one summary line.
//
// Chests, trees and barrels are not characters here: their breaking is no
// hit and no kill. Every figure comes from the World's own state, so the
// same run gives the same lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}
class CharacterManager;
class GameManager;
class PlayerManager;

class RunRaidWatch {
 public:
  RunRaidWatch(engine::World& world, GameManager& level);

  // The lines of what happened since the last look.
  std::vector<std::string> Look();
  // "player died" or "raid cleared" once the raid is over; none before.
  std::optional<std::string> Ended() const;
  bool playerDied() const { return playerDied_; }
  // The closing line; `ended` says why the run stopped.
  std::string Summary(std::uint64_t seed, const std::string& ended) const;

 private:
  struct Tracked {
    engine::Ref<CharacterManager> character;
    std::string name;
    float hp = 0;
    bool dead = false;
  };

  void LookAtCharacters(std::vector<std::string>& lines);
  void LookAtPlayer(std::vector<std::string>& lines);
  bool EnemyAlive() const;

  engine::World& world_;
  engine::Ref<GameManager> level_;
  std::string scene_;
  double arrivedAt_ = 0;
  std::vector<Tracked> tracked_;
  engine::Ref<PlayerManager> body_;
  float bodyHp_ = 0;
  bool bodyAlive_ = false;
  bool playerDied_ = false;
  float hpAtDeath_ = 0;
  int kills_ = 0;
  int killsByPlayer_ = 0;
  int hitsOnCharacters_ = 0;
  int hitsOnPlayer_ = 0;
  int lootRows_ = 0;
  int money_ = 0;
};
