/*
 * Holds the parts of the event bus that need no template: the counter behind the host cache, the
 * lookup that names a database row in the trace, and the set of host components that make event
 * types deliverable. AddHosts has to run on the bus's object before a listener is added or an
 * event is raised, since the bus looks for hosts among its own object's components and throws
 * EventsServerException when one is absent.
 */
#include "game/events/EventsServer.h"

#include <atomic>
#include <string>
#include <typeindex>

#include "engine/sql/RecordRegistry.h"
#include "engine/sql/RecordType.h"
#include "game/data/RecordTypes.h"
#include "game/events/AttackButtonStatusEventHost.h"
#include "game/events/BridgeEventHost.h"
#include "game/events/DailyRewardEventHost.h"
#include "game/events/DressingEventHost.h"
#include "game/events/EnemyHPEventHost.h"
#include "game/events/GameOverEventHost.h"
#include "game/events/HeroEventHost.h"
#include "game/events/InfoShowEventHost.h"
#include "game/events/LevelUpEventHost.h"
#include "game/events/PopupEventHost.h"
#include "game/events/PrizeEventHost.h"
#include "game/events/RouteEventHost.h"
#include "game/events/SampleEventHost.h"
#include "game/events/ScenarioEventHost.h"
#include "game/events/SearchCorpseEventHost.h"
#include "game/events/SpecialOfferEventHost.h"
#include "game/events/TargetEventHost.h"
#include "game/events/TestEventHost.h"
#include "game/events/UpdateBalanceEventHost.h"
#include "game/events/UpdateOdinEventHost.h"
#include "game/events/UpdateStatusEventHost.h"
#include "game/events/UseWeaponEventHost.h"
#include "game/events/WaypointEventHost.h"
#include "game/events/ZoneEventHost.h"

// TypeSlot<T> keeps the result in a function-local static, so an event type draws one number, at
// its first use: the first type looked up gets 0, the next gets 1, whatever the order in AddHosts.
// The numbers are kept dense because FindHost grows hosts_ to slot + 1 entries.
std::size_t EventsServer::NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  // The atomic increment hands back the old value in one step, so no two types share a slot. A
  // shared slot would make Host cast a cached component to the wrong EventHost.
  return next++;
}

// Registration runs before the lookup so that a trace finds its rows even if nothing else has
// filled the registry yet. It is repeated for every row named, so RegisterRecordTypes has to
// tolerate repeated calls.
std::string EventsServer::RegisteredRecordName(std::type_index type) {
  RegisterRecordTypes();
  // Find gives null for a class that was not registered; the trace then prints the plain word
  // instead of failing.
  const engine::RecordType* recordType = engine::RecordRegistry::global().Find(type);
  return recordType ? recordType->fullName() : "record";
}

// A new event type needs its include and a line here. Without them the code still compiles, and
// the gap shows only when the type is first listened to or raised.
void EventsServer::AddHosts(engine::GameObject& busObject) {
  // Each host names the source that declares its event type.
  busObject.AddComponent<AttackButtonStatusEventHost>("game/events/AttackButtonStatusEvent.h");
  busObject.AddComponent<BridgeEventHost>("game/events/BridgeEvent.h");
  busObject.AddComponent<DailyRewardEventHost>("game/events/DailyRewardEvent.h");
  busObject.AddComponent<DressingEventHost>("game/events/DressingEvent.h");
  busObject.AddComponent<EnemyHPEventHost>("game/events/EnemyHPEvent.h");
  busObject.AddComponent<GameOverEventHost>("game/events/GameOverEvent.h");
  busObject.AddComponent<HeroEventHost>("game/events/HeroEvent.h");
  busObject.AddComponent<InfoShowEventHost>("game/events/InfoShowEvent.h");
  busObject.AddComponent<LevelUpEventHost>("game/events/LevelUpEvent.h");
  busObject.AddComponent<PopupEventHost>("game/events/PopupEvent.h");
  busObject.AddComponent<PrizeEventHost>("game/events/PrizeEvent.h");
  busObject.AddComponent<RouteEventHost>("game/events/RouteEvent.h");
  busObject.AddComponent<SampleEventHost>("game/events/SampleEvent.h");
  busObject.AddComponent<ScenarioEventHost>("game/events/ScenarioEvent.h");
  busObject.AddComponent<SearchCorpseEventHost>("game/events/SearchCorpseEvent.h");
  busObject.AddComponent<SpecialOfferEventHost>("game/events/SpecialOfferEvent.h");
  busObject.AddComponent<TargetEventHost>("game/events/TargetEvent.h");
  busObject.AddComponent<TestEventHost>("game/events/TestEvent.h");
  busObject.AddComponent<UpdateBalanceEventHost>("game/events/UpdateBalanceEvent.h");
  busObject.AddComponent<UpdateOdinEventHost>("game/events/UpdateOdinEvent.h");
  busObject.AddComponent<UpdateStatusEventHost>("game/events/UpdateStatusEvent.h");
  busObject.AddComponent<UseWeaponEventHost>("game/events/UseWeaponEvent.h");
  busObject.AddComponent<WaypointEventHost>("game/events/WaypointEvent.h");
  busObject.AddComponent<ZoneEventHost>("game/events/ZoneEvent.h");
}
