/*
 * Builds the game's event structs, compares the exact text EventsServer::TraceText gives for them,
 * and sends events through a live bus. The AllEvents tuple is the shared list: one test
 * default-builds it and matches each element with the string at the same index, another raises
 * each element on the bus. The trace tests call TraceText directly and need no bus; a world is
 * built just where an event has to carry a real game object. The bus tests take world and bus from
 * events_test::BusFixture and must add a listener before they invoke, since the effect is checked
 * right after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/DictTypes.h"
#include "game/events/AttackButtonStatusEvent.h"
#include "game/events/BridgeComponents.h"
#include "game/events/BridgeEvent.h"
#include "game/events/DailyRewardEvent.h"
#include "game/events/DressingEvent.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/GameOverEvent.h"
#include "game/events/HeroEvent.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/LevelUpEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/PrizeEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/SampleEvent.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/events/SpecialOfferEvent.h"
#include "game/events/TargetEvent.h"
#include "game/events/TestEvent.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/events/UpdateOdinEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/UseWeaponEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/events/ZoneEvent.h"
#include "support/EventsBusFixture.h"

namespace {

using AllEvents =
    std::tuple<AttackButtonStatusEvent, BridgeEvent, DailyRewardEvent, DressingEvent, EnemyHPEvent,
               GameOverEvent, HeroEvent, InfoShowEvent, LevelUpEvent, PopupEvent, PrizeEvent,
               RouteEvent, SampleEvent, ScenarioEvent, SearchCorpseEvent, SpecialOfferEvent,
               TargetEvent, TestEvent, UpdateBalanceEvent, UpdateOdinEvent, UpdateStatusEvent,
               UseWeaponEvent, WaypointEvent, ZoneEvent>;

// The trace of a freshly built event lists every field in declaration order
// with its constructor default, so one table covers names, order and defaults.
TEST(GameEvent, EveryEventsFieldsAndDefaults) {
  // Matching goes by index, so these strings must stand in the order of the AllEvents tuple; a new
  // event needs an entry at the same place in both. After the first line a field reads as name,
  // colon, space, value and three spaces, and the spaces stay when the value is empty, as in
  // "image:    text:". Where a literal is split, the pieces join without a gap: two spaces plus
  // the lone " " make up the three.
  const std::vector<std::string> expected = {
      "EVENT: AttackButtonStatusEvent\nstatus: Attack   ",
      "EVENT: BridgeEvent\nbridgeComponents:    bridge:    status: IWantABridge   ",
      "EVENT: DailyRewardEvent\n",
      "EVENT: DressingEvent\nstatus: False   ",
      "EVENT: EnemyHPEvent\nhpPerc: 0   enemyId: 0   isCharacterID: False   ",
      "EVENT: GameOverEvent\nstatus: Restart   ",
      "EVENT: HeroEvent\nstatus: Ready   victimID: 0   invokerName:    value: 0   isPlayer: False  "
      " "
      "buildingID: 0   money: 0   exp: 0   raidTime: 0   killedEnemies: 0   wastedHP: 0   ",
      "EVENT: InfoShowEvent\nimage:    text:    duration: 3   ",
      "EVENT: LevelUpEvent\n",
      "EVENT: PopupEvent\naction: Request   popupID: 0   popupData:    ",
      "EVENT: PrizeEvent\nphase: Unlocked   targetID: 0   dictTargetID: 0   prizes: List(0)   ",
      "EVENT: RouteEvent\nphase: Began   friendlyRouteID: 0   enemiesRouteID: 0   "
      "friendlyRouteData:    enemiesRouteData:    permanentPatrolZoneID: 0   ",
      "EVENT: SampleEvent\nsampleField:    phase: Began   ",
      "EVENT: ScenarioEvent\nphase: Began   scenarioID: 0   scenarioType: Main   popupID: 0   "
      "targetID: 0   ",
      "EVENT: SearchCorpseEvent\nstatus: StartSearch   gameObject:    lootItems: List(0)   "
      "searchTime: 3   genericSearch: False   ",
      "EVENT: SpecialOfferEvent\nId: 0   ",
      "EVENT: TargetEvent\nstatus: New   targetID: 0   targetData:    ",
      "EVENT: TestEvent\nphase: began   ",
      "EVENT: UpdateBalanceEvent\nbalanceType:    value: 0   ",
      "EVENT: UpdateOdinEvent\nupdate: False   ",
      "EVENT: UpdateStatusEvent\ntype:    number: 0   text:    status: True   ",
      "EVENT: UseWeaponEvent\nstatus: False   ",
      "EVENT: WaypointEvent\nstatus: Leaved   waypointID: 0   characterID: 0   friendlyRouteID: 0  "
      " "
      "enemiesRouteID: 0   ",
      "EVENT: ZoneEvent\nstatus: Leaved   zonePointType: 0   zonePointID: 0   ",
  };
  // The fold over the comma operator runs left to right, which keeps the traces in tuple order.
  // The strings are copied out because the default-built tuple is a temporary that ends with the
  // statement.
  std::vector<std::string> traced;
  std::apply([&](const auto&... event) { (traced.push_back(EventsServer::TraceText(event)), ...); },
             AllEvents{});
  // A fatal check, since the loop below indexes traced by the size of expected: an event added to
  // the tuple alone stops here instead of shifting the comparison, and a shorter list is not read
  // past its end.
  ASSERT_EQ(traced.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(traced[i], expected[i]);
}

// Pins the numbers themselves, not just the names. Several of the values stand late in their enum
// (RaidEnded 9, BarrelExplode 10), so an enumerator slipped in before them would move them and
// show up here. PrizeType has 1 for Eqp, so 0 is none of the three prize kinds checked.
TEST(GameEvent, EnumsCarryTheirStoredNumbers) {
  EXPECT_EQ(static_cast<int>(PrizeEvent::PrizeType::Eqp), 1);
  EXPECT_EQ(static_cast<int>(PrizeEvent::PrizeType::Money), 2);
  EXPECT_EQ(static_cast<int>(PrizeEvent::PrizeType::Xp), 3);
  EXPECT_EQ(static_cast<int>(HeroEvent::Status::RaidEnded), 9);
  EXPECT_EQ(static_cast<int>(HeroEvent::Status::BarrelExplode), 10);
  EXPECT_EQ(static_cast<int>(SearchCorpseEvent::Status::EndReading), 4);
  EXPECT_EQ(static_cast<int>(BridgeEvent::Status::Fail), 2);
  EXPECT_EQ(static_cast<int>(PopupEvent::Actions::Close), 2);
  EXPECT_EQ(static_cast<int>(ScenarioEvent::ScenarioType::Extra), 1);
}

TEST(GameEvent, TraceNamesCarriedObjectsAndLists) {
  testing_support::TestWorld world;
  auto* corpse = world.CreateObject("Zombie_3");
  // Two null pointers are enough for lootItems, because the trace prints the length of the list
  // and not its elements: List(2). searchTime is left out and must still read 3, its default.
  // Designated initialisers have to follow the declaration order of the struct.
  const SearchCorpseEvent search{.status = SearchCorpseEvent::Status::ShowWindow,
                                 .gameObject = corpse,
                                 .lootItems = {nullptr, nullptr},
                                 .genericSearch = true};
  EXPECT_EQ(EventsServer::TraceText(search),
            "EVENT: SearchCorpseEvent\nstatus: ShowWindow   gameObject: Zombie_3   lootItems: "
            "List(2)   searchTime: 3   genericSearch: True   ");

  // One prize gives List(1); its kind and the number 50 do not appear in the trace.
  const PrizeEvent prizes{
      .phase = PrizeEvent::Phase::Received,
      .prizes = {Prize{.prizeType = PrizeEvent::PrizeType::Money, .prizeNumber = 50}}};
  // Set through PrizeEvent::PrizeType and compared through Prize::PrizeType: both spellings must
  // stay usable for the same value.
  EXPECT_EQ(prizes.prizes[0].prizeType, Prize::PrizeType::Money);
  EXPECT_EQ(
      EventsServer::TraceText(prizes),
      "EVENT: PrizeEvent\nphase: Received   targetID: 0   dictTargetID: 0   prizes: List(1)   ");
}

// Rows are named by the name their record type is registered under, a list
// object by its element's name; a row that is not there reads empty.
TEST(GameEvent, TraceNamesCarriedRowsByTheirRecordType) {
  // The row is default-built and empty, so the text after popupData can come from the record type
  // alone.
  const PopupEvent popup{.popupID = 4, .popupData = std::make_shared<DictTypes::Popups>()};
  EXPECT_EQ(EventsServer::TraceText(popup),
            "EVENT: PopupEvent\naction: Request   popupID: 4   popupData: DictTypes.Popups   ");

  const TargetEvent target{.targetData = std::make_shared<DictTypes::Targets>()};
  EXPECT_EQ(EventsServer::TraceText(target),
            "EVENT: TargetEvent\nstatus: New   targetID: 0   targetData: DictTypes.Targets   ");

  const RouteEvent route{.enemiesRouteData = std::make_shared<DictTypes::EnemiesRoutes>()};
  EXPECT_EQ(EventsServer::TraceText(route),
            "EVENT: RouteEvent\nphase: Began   friendlyRouteID: 0   enemiesRouteID: 0   "
            "friendlyRouteData:    enemiesRouteData: DictTypes.EnemiesRoutes   "
            "permanentPatrolZoneID: 0   ");
  const RouteEvent friendly{.friendlyRouteData = std::make_shared<DictTypes::FriendlyRoutes>()};
  // Searches for one piece of the trace: the full RouteEvent text is covered by the check above,
  // and this one adds the name of the other row type.
  EXPECT_NE(
      EventsServer::TraceText(friendly).find("friendlyRouteData: DictTypes.FriendlyRoutes   "),
      std::string::npos);

  // The list holds two elements, yet the trace gives the element's name and not the count, unlike
  // lootItems with its List(2). The separate bridge field stays unset and reads empty.
  const BridgeEvent bridge{.bridgeComponents = std::make_shared<std::vector<BridgeComponents>>(2),
                           .status = BridgeEvent::Status::BridgeCompleted};
  EXPECT_EQ(EventsServer::TraceText(bridge),
            "EVENT: BridgeEvent\nbridgeComponents: List(BridgeComponents)   bridge:    "
            "status: BridgeCompleted   ");
}

class GameEventHosts : public events_test::BusFixture {};

// The bridge hands its own list of materials: what a listener puts in is in
// the bridge's list afterwards.
TEST_F(GameEventHosts, ABridgeEventCarriesTheBridgesOwnList) {
  // The handler takes the event by non-const reference and writes through its shared pointer,
  // which is the way a real window would hand materials in.
  class RestoreWindow : public engine::Behaviour {
   public:
    void OnBridgeEvent(BridgeEvent& event) {
      for (BridgeComponents& material : *event.bridgeComponents)
        material.alreadySpent = material.amount;
    }
  };
  auto* window = world.CreateObject("RestoreWindow")->AddComponent<RestoreWindow>();
  bus->AddListener(window, &RestoreWindow::OnBridgeEvent);

  // The first row starts with alreadySpent at its default and must end at 4; the second starts at
  // 1 and must end at 2, its amount, so the handler sets the value instead of adding to it.
  auto materials = std::make_shared<std::vector<BridgeComponents>>(std::vector<BridgeComponents>{
      {.itemID = 31, .amount = 4}, {.itemID = 32, .amount = 2, .alreadySpent = 1}});
  // The event is a temporary, but its shared pointer refers to the same vector as materials, so
  // the writes are still there after the event is gone. A deep copy anywhere on the way would
  // leave the second row at 1.
  bus->Invoke(BridgeEvent{.bridgeComponents = materials});
  EXPECT_EQ((*materials)[0].alreadySpent, 4);
  EXPECT_EQ((*materials)[1].alreadySpent, 2);
  EXPECT_EQ((*materials)[1].itemID, 32);
}

// A generic lambda lets one body raise every type of the tuple. The check inside is non-fatal and
// prints kEventName, so one failing type is named and the rest still run.
TEST_F(GameEventHosts, EveryEventTypeHasAHostOnTheBus) {
  const auto raise = [&](auto event) {
    EXPECT_NO_THROW(bus->Invoke(event)) << decltype(event)::kEventName;
  };
  std::apply([&](auto... event) { (raise(event), ...); }, AllEvents{});
  // Not throwing is not enough proof of a host: the log must also be free of the line about an
  // undefined invoker.
  EXPECT_FALSE(world.log().Contains("Invoker is not defined"));
}

}  // namespace
