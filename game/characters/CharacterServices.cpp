/*
 * Looks each manager up through G::O afresh on every call and caches nothing, so a manager
 * replaced or gone between two calls is noticed at the next one. The two sound calls share one
 * such lookup and drop the request when it yields null.
 */
#include "game/characters/CharacterServices.h"

#include "game/audio/SimpleAudioManager.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"

namespace character_services {

EventsServer* Bus() {
  return G::O ? G::O->EventsServer.get() : nullptr;
}

DataManager* Metrics() {
  return G::O ? G::O->Metrics.get() : nullptr;
}

PlayerData* Player() {
  return G::O ? G::O->PlayerData.get() : nullptr;
}

Variables* RunVariables() {
  return G::O ? G::O->Variables.get() : nullptr;
}

namespace {

SimpleAudioManager* Audio() {
  return G::O ? G::O->SimpleAudioManager.get() : nullptr;
}

}  // namespace

void PlaySound(const std::string& name) {
  if (SimpleAudioManager* audio = Audio()) audio->PlayOneShot(name);
}

void StopLoopSound(const std::string& name) {
  if (SimpleAudioManager* audio = Audio()) audio->StopLoopSound(name);
}

}  // namespace character_services
