#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/events/AttackButtonStatusEvent.h"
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
  std::vector<std::string> traced;
  std::apply([&](const auto&... event) { (traced.push_back(EventsServer::TraceText(event)), ...); },
             AllEvents{});
  ASSERT_EQ(traced.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(traced[i], expected[i]);
}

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
  const SearchCorpseEvent search{.status = SearchCorpseEvent::Status::ShowWindow,
                                 .gameObject = corpse,
                                 .lootItems = {nullptr, nullptr},
                                 .genericSearch = true};
  EXPECT_EQ(EventsServer::TraceText(search),
            "EVENT: SearchCorpseEvent\nstatus: ShowWindow   gameObject: Zombie_3   lootItems: "
            "List(2)   searchTime: 3   genericSearch: True   ");

  const PrizeEvent prizes{
      .phase = PrizeEvent::Phase::Received,
      .prizes = {Prize{.prizeType = PrizeEvent::PrizeType::Money, .prizeNumber = 50}}};
  EXPECT_EQ(prizes.prizes[0].prizeType, Prize::PrizeType::Money);
  EXPECT_EQ(
      EventsServer::TraceText(prizes),
      "EVENT: PrizeEvent\nphase: Received   targetID: 0   dictTargetID: 0   prizes: List(1)   ");
}

class GameEventHosts : public events_test::BusFixture {};

TEST_F(GameEventHosts, EveryEventTypeHasAHostOnTheBus) {
  const auto raise = [&](auto event) {
    EXPECT_NO_THROW(bus->Invoke(event)) << decltype(event)::kEventName;
  };
  std::apply([&](auto... event) { (raise(event), ...); }, AllEvents{});
  EXPECT_FALSE(world.log().Contains("Invoker is not defined"));
}

}  // namespace
