/*
 * Derives raid events by comparing the World's current state with what the previous look
 * remembered. Look runs the character pass and then the player pass; both update the remembered
 * hit points and the counters, which Ended and Summary only read. Because it samples, several
 * blows between two looks show up as one hit with their total fall. Ended judges enemies by the
 * list Look has built, so it tells the state as of the last Look.
 */
#include "RunRaidWatch.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/levels/GameManager.h"

namespace {

// %g keeps six significant digits and drops trailing zeros: 100.0 becomes "100" and 12.5 stays
// "12.5".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Breaking a chest, a tree or a barrel is neither a hit nor a kill of the raid.
bool IsCharacter(const CharacterManager& character) {
  return !character.isChest && character.entityType != BaseCharacterManager::EntityType::Barrel;
}

// With no last shooter recorded this is false, so such a death is reported as not by the player.
// The tag decides, not the identity of one particular body.
bool DealtByThePlayer(const CharacterManager& character) {
  return character.guyWhoShotMeLast &&
         character.guyWhoShotMeLast->tag() == PlayerManager::kPlayerTag;
}

// Every piece of money the character carries: what it drops and its money row.
int MoneyOn(const CharacterManager& character) {
  // Rows with item_id 0 are money and their placement is the amount: a moneyDrop of 20 and one
  // such row with placement 15 give 35.
  int money = character.moneyDrop;
  for (const auto& row : character.lootDrop)
    if (row->item_id == 0) money += row->placement;
  return money;
}

}  // namespace

RunRaidWatch::RunRaidWatch(engine::World& world, GameManager& level)
    : world_(world), level_(&level), arrivedAt_(world.time().timeAsDouble()) {
  // The name is copied now, so Summary can still print it when level_ no longer refers to
  // anything.
  if (const engine::Scene* scene = level.gameObject()->scene()) scene_ = scene->name();
}

std::vector<std::string> RunRaidWatch::Look() {
  std::vector<std::string> lines;
  LookAtCharacters(lines);
  LookAtPlayer(lines);
  return lines;
}

void RunRaidWatch::LookAtCharacters(std::vector<std::string>& lines) {
  for (CharacterManager* character : world_.FindObjectsOfType<CharacterManager>()) {
    if (!IsCharacter(*character)) continue;
    Tracked* seen = nullptr;
    for (Tracked& entry : tracked_)
      if (entry.character.get() == character) seen = &entry;
    // The first sight only sets the starting point and reports nothing. A character first seen at
    // 0 hit points is entered as dead, so it never counts as a kill.
    if (!seen) {
      const std::string name =
          character->uniqueName.empty() ? character->gameObject()->name() : character->uniqueName;
      tracked_.push_back({character, name, character->hp, character->hp <= 0});
      continue;
    }
    // A fatal blow gives two lines, a hit (30 -> 0) and then a kill. A rise in hit points is only
    // remembered, so the next fall is measured from the healed value.
    if (character->hp < seen->hp) {
      ++hitsOnCharacters_;
      lines.push_back("hit: " + seen->name + " hp " + Number(seen->hp) + " -> " +
                      Number(character->hp));
    }
    seen->hp = character->hp;
    // The dead mark is never cleared, so a character that gets hit points back and falls again is
    // not a second kill.
    if (seen->dead || character->hp > 0) continue;
    seen->dead = true;
    ++kills_;
    const bool byPlayer = DealtByThePlayer(*character);
    if (byPlayer) ++killsByPlayer_;
    const int money = MoneyOn(*character);
    lootRows_ += static_cast<int>(character->lootDrop.size());
    money_ += money;
    lines.push_back("kill: " + seen->name + (byPlayer ? " by the player" : " not by the player") +
                    ", loot " + std::to_string(character->lootDrop.size()) + " money " +
                    std::to_string(money));
  }
}

void RunRaidWatch::LookAtPlayer(std::vector<std::string>& lines) {
  // A new body is looked for only while there is none or the current one is inactive. Its own hit
  // points become the starting point, so the difference between two bodies is not taken for a hit.
  if (!body_ || !body_->gameObject()->activeInHierarchy()) {
    engine::GameObject* found = world_.FindWithTag(PlayerManager::kPlayerTag);
    PlayerManager* now = found ? found->GetComponent<PlayerManager>() : nullptr;
    if (now && now != body_.get()) {
      body_ = now;
      bodyHp_ = now->hp;
      bodyAlive_ = now->isActive;
    }
  }
  if (!body_) return;
  // Kept because bodyHp_ is overwritten before the death test below needs the earlier value.
  const float lastHp = bodyHp_;
  if (body_->hp < bodyHp_) {
    ++hitsOnPlayer_;
    lines.push_back("hit: player hp " + Number(bodyHp_) + " -> " + Number(body_->hp));
  }
  bodyHp_ = body_->hp;
  // Death is the change of isActive from true to false, not hit points reaching 0. If the last
  // look saw 12 and the body already shows 100 again, the smaller value, 12, is kept.
  if (bodyAlive_ && !body_->isActive) {
    playerDied_ = true;
    // The death may give the body its health back for the next life: the
    // summary keeps what it had when it died.
    hpAtDeath_ = std::min(lastHp, body_->hp);
    lines.push_back("player died at " + engine::ToText(body_->transform()->position()));
  }
  bodyAlive_ = body_->isActive;
}

bool RunRaidWatch::EnemyAlive() const {
  // Only tracked characters of side 2 count, and only while their reference still holds and their
  // object is active in the scene.
  for (const Tracked& entry : tracked_)
    if (entry.character && !entry.dead && entry.character->playerSide == 2 &&
        entry.character->gameObject()->activeInHierarchy())
      return true;
  return false;
}

std::optional<std::string> RunRaidWatch::Ended() const {
  // The player's death is tested first, so it wins when both endings hold in the same frame.
  if (playerDied_) return std::string("player died");
  if (!level_) return std::nullopt;
  // Before anything has been brought in there is no enemy either, and without this test the raid
  // would count as cleared at once. The running spawns are checked too, so a pause between two
  // arrivals does not end it.
  const bool spawned = level_->spawnedByRoutes() + level_->animalsPlaced() > 0;
  if (spawned && level_->runningSpawns() == 0 && !EnemyAlive()) return std::string("raid cleared");
  return std::nullopt;
}

std::string RunRaidWatch::Summary(std::uint64_t seed, const std::string& ended) const {
  const int routes = level_ ? level_->spawnedByRoutes() : 0;
  const int animals = level_ ? level_->animalsPlaced() : 0;
  char time[32];
  // Game time since the watch was made: made at 3.5 and asked at 63.75, it prints 60.25.
  std::snprintf(time, sizeof time, "%.2f", world_.time().timeAsDouble() - arrivedAt_);
  std::string health = "none";
  if (body_) {
    // Without Global or its player data the maximum prints as 0; without a body the whole health
    // field stays "none".
    const float most = G::O && G::O->PlayerData ? G::O->PlayerData->healthMax : 0.0f;
    health = Number(playerDied_ ? hpAtDeath_ : body_->hp) + "/" + Number(most);
  }
  return "raid: scene " + scene_ + " seed " + std::to_string(seed) + " time " + time + " s" +
         " | spawned " + std::to_string(routes + animals) + " (routes " + std::to_string(routes) +
         ", animals " + std::to_string(animals) + ")" + " | kills " + std::to_string(kills_) +
         " (player " + std::to_string(killsByPlayer_) + ")" + " | hits on characters " +
         std::to_string(hitsOnCharacters_) + ", on the player " + std::to_string(hitsOnPlayer_) +
         " | loot rows " + std::to_string(lootRows_) + ", money " + std::to_string(money_) +
         " on the killed" + " | player hp " + health + " | ended: " + ended;
}
