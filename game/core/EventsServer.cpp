/*
 * Hands out slot numbers for event types and equips the bus object with one host component per
 * event type. A new event type needs both its include and its line in AddHosts.
 */
#include "game/core/EventsServer.h"

#include <atomic>

#include "game/core/AttackButtonStatusEventHost.h"
#include "game/core/BridgeEventHost.h"
#include "game/core/DailyRewardEventHost.h"
#include "game/core/DressingEventHost.h"
#include "game/core/EnemyHPEventHost.h"
#include "game/core/GameOverEventHost.h"
#include "game/core/HeroEventHost.h"
#include "game/core/InfoShowEventHost.h"
#include "game/core/LevelUpEventHost.h"
#include "game/core/PopupEventHost.h"
#include "game/core/PrizeEventHost.h"
#include "game/core/RouteEventHost.h"
#include "game/core/SampleEventHost.h"
#include "game/core/ScenarioEventHost.h"
#include "game/core/SearchCorpseEventHost.h"
#include "game/core/SpecialOfferEventHost.h"
#include "game/core/TargetEventHost.h"
#include "game/core/TestEventHost.h"
#include "game/core/UpdateBalanceEventHost.h"
#include "game/core/UpdateOdinEventHost.h"
#include "game/core/UpdateStatusEventHost.h"
#include "game/core/UseWeaponEventHost.h"
#include "game/core/WaypointEventHost.h"
#include "game/core/ZoneEventHost.h"

// Returns 0, 1, 2 and so on, one number per call. The counter is atomic, so callers on different
// threads never get the same number, and being local to the function it is ready even for calls
// made during static initialization. The numbers follow the order of the calls, so they must not
// be stored or relied on between runs.
std::size_t EventsServer::NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Nothing here tests whether a host is already present, so call it once per bus object.
void EventsServer::AddHosts(engine::GameObject& busObject) {
  // Each host names the source that declares its event type.
  busObject.AddComponent<AttackButtonStatusEventHost>("game/core/AttackButtonStatusEvent.h");
  busObject.AddComponent<BridgeEventHost>("game/core/BridgeEvent.h");
  busObject.AddComponent<DailyRewardEventHost>("game/core/DailyRewardEvent.h");
  busObject.AddComponent<DressingEventHost>("game/core/DressingEvent.h");
  busObject.AddComponent<EnemyHPEventHost>("game/core/EnemyHPEvent.h");
  busObject.AddComponent<GameOverEventHost>("game/core/GameOverEvent.h");
  busObject.AddComponent<HeroEventHost>("game/core/HeroEvent.h");
  busObject.AddComponent<InfoShowEventHost>("game/core/InfoShowEvent.h");
  busObject.AddComponent<LevelUpEventHost>("game/core/LevelUpEvent.h");
  busObject.AddComponent<PopupEventHost>("game/core/PopupEvent.h");
  busObject.AddComponent<PrizeEventHost>("game/core/PrizeEvent.h");
  // The path is plain text that the compiler does not check; when a header moves, it has to be
  // changed by hand.
  busObject.AddComponent<RouteEventHost>("game/core/RouteEvent.h");
  busObject.AddComponent<SampleEventHost>("game/core/SampleEvent.h");
  busObject.AddComponent<ScenarioEventHost>("game/core/ScenarioEvent.h");
  busObject.AddComponent<SearchCorpseEventHost>("game/core/SearchCorpseEvent.h");
  busObject.AddComponent<SpecialOfferEventHost>("game/core/SpecialOfferEvent.h");
  busObject.AddComponent<TargetEventHost>("game/core/TargetEvent.h");
  busObject.AddComponent<TestEventHost>("game/core/TestEvent.h");
  busObject.AddComponent<UpdateBalanceEventHost>("game/core/UpdateBalanceEvent.h");
  busObject.AddComponent<UpdateOdinEventHost>("game/core/UpdateOdinEvent.h");
  busObject.AddComponent<UpdateStatusEventHost>("game/core/UpdateStatusEvent.h");
  busObject.AddComponent<UseWeaponEventHost>("game/core/UseWeaponEvent.h");
  busObject.AddComponent<WaypointEventHost>("game/core/WaypointEvent.h");
  // Every addition puts a newer component last, so a ComponentListStamp taken from this object
  // before the call no longer matches.
  busObject.AddComponent<ZoneEventHost>("game/core/ZoneEvent.h");
}
