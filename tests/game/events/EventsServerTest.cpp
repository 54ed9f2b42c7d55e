/*
 * Exercises the event bus: who hears an event, in which order, and what happens when listeners
 * change the bus, throw or vanish during its work. Most tests use a fixture with a ready bus and
 * listeners that write "name:id" into a shared journal, so the order of delivery can be read from
 * one list. A listener's onHeard callback lets a test act in the middle of a delivery. The last
 * two tests build their own world, because they need a bus whose event host is absent or
 * incomplete.
 */
#include "game/events/EventsServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/events/SampleEvent.h"
#include "game/events/ZoneEventHost.h"
#include "support/EventsBusFixture.h"

namespace {

using events_test::BusFixture;
using events_test::ZoneListener;

ZoneEvent Zone(int id) {
  return ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointID = id};
}

TEST_F(BusFixture, DeliversInRegistrationOrderWithTheSameEventObject) {
  ZoneListener* first = MakeListener("first");
  ZoneListener* second = MakeListener("second");
  bus->AddListener(first, &ZoneListener::OnZoneEvent);
  bus->AddListener(second, &ZoneListener::OnZoneEvent);

  // Kept in a named variable so that its address can be compared with the pointers the listeners
  // recorded.
  ZoneEvent event = Zone(12);
  bus->Invoke(event);

  EXPECT_EQ(journal, (std::vector<std::string>{"first:12", "second:12"}));
  ASSERT_EQ(first->heard.size(), 1u);
  EXPECT_EQ(first->heard[0], &event);
  EXPECT_EQ(second->heard[0], &event);
}

TEST_F(BusFixture, ListenersMayChangeTheEventForThoseAfterThem) {
  ZoneListener* first = MakeListener("first");
  ZoneListener* second = MakeListener("second");
  // The journal entry is written before this callback runs, so the first listener still shows 1
  // and only the second sees 99.
  first->onHeard = [](ZoneEvent& event) { event.zonePointID = 99; };
  bus->AddListener(first, &ZoneListener::OnZoneEvent);
  bus->AddListener(second, &ZoneListener::OnZoneEvent);

  bus->Invoke(Zone(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "second:99"}));
}

TEST_F(BusFixture, IdentityIsTargetAndOperation) {
  ZoneListener* listener = MakeListener("a");
  ZoneListener* other = MakeListener("b");
  bus->AddListener(listener, &ZoneListener::OnZoneEvent);
  // A repeated registration is kept, not merged: the listener hears one event twice.
  bus->AddListener(listener, &ZoneListener::OnZoneEvent);
  bus->AddListener(listener, &ZoneListener::OnZoneEventAgain);
  bus->AddListener(other, &ZoneListener::OnZoneEvent);

  bus->Invoke(Zone(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1", "a again:1", "b:1"}));

  journal.clear();
  // One removal takes away both registrations of this pair. The other operation of the same
  // listener and the same operation of the other listener stay.
  bus->RemoveListener(listener, &ZoneListener::OnZoneEvent);
  bus->Invoke(Zone(2));
  EXPECT_EQ(journal, (std::vector<std::string>{"a again:2", "b:2"}));

  // Removing what is not registered does nothing.
  journal.clear();
  bus->RemoveListener(listener, &ZoneListener::OnZoneEvent);
  bus->Invoke(Zone(3));
  EXPECT_EQ(journal, (std::vector<std::string>{"a again:3", "b:3"}));
}

// Adds nothing of its own, so &ZoneListener::OnZoneEvent is a member of the base while the target
// pointer has the derived type. Adding and removing must both accept that mix and agree on the
// identity.
class DerivedListener : public ZoneListener {};

TEST_F(BusFixture, ADerivedComponentRegistersAnOperationOfItsBase) {
  auto* derived = world.CreateObject("derived")->AddComponent<DerivedListener>();
  // This object does not come from MakeListener, so it has to be joined to the journal by hand.
  derived->journal = &journal;
  bus->AddListener(derived, &ZoneListener::OnZoneEvent);
  bus->Invoke(Zone(4));
  bus->RemoveListener(derived, &ZoneListener::OnZoneEvent);
  bus->Invoke(Zone(5));
  EXPECT_EQ(journal, (std::vector<std::string>{"derived:4"}));
}

TEST_F(BusFixture, ChangesDuringADeliveryTakeEffectFromTheNextOne) {
  ZoneListener* self = MakeListener("self");
  ZoneListener* later = MakeListener("later");
  ZoneListener* added = MakeListener("added");
  self->onHeard = [&](ZoneEvent& event) {
    // Acts on the first event only, so the second delivery shows the result without changing the
    // list again.
    if (event.zonePointID != 1) return;
    bus->RemoveListener(self, &ZoneListener::OnZoneEvent);
    bus->RemoveListener(later, &ZoneListener::OnZoneEvent);
    bus->AddListener(added, &ZoneListener::OnZoneEvent);
  };
  bus->AddListener(self, &ZoneListener::OnZoneEvent);
  bus->AddListener(later, &ZoneListener::OnZoneEvent);

  bus->Invoke(Zone(1));
  // The list is fixed when the delivery starts: "later" still hears event 1 though already
  // removed, and "added" does not hear it yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"self:1", "later:1"}));

  journal.clear();
  bus->Invoke(Zone(2));
  EXPECT_EQ(journal, (std::vector<std::string>{"added:2"}));
}

TEST_F(BusFixture, NestedRaiseOfTheSameTypeFinishesBeforeTheOuterGoesOn) {
  ZoneListener* first = MakeListener("first");
  ZoneListener* second = MakeListener("second");
  ZoneListener* added = MakeListener("added");
  first->onHeard = [&](ZoneEvent& event) {
    // The nested event reaches this listener too; without the check it would raise again without
    // end.
    if (event.zonePointID != 1) return;
    // Removed before the nested raise: the nested delivery does not reach it,
    // the outer one still does.
    bus->RemoveListener(second, &ZoneListener::OnZoneEvent);
    bus->AddListener(added, &ZoneListener::OnZoneEvent);
    bus->Invoke(Zone(2));
  };
  bus->AddListener(first, &ZoneListener::OnZoneEvent);
  bus->AddListener(second, &ZoneListener::OnZoneEvent);

  bus->Invoke(Zone(1));
  // The outer delivery works through first and second, the nested one through first and added. The
  // nested one runs to its end inside first's callback, so second:1 comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "first:2", "added:2", "second:1"}));
}

TEST_F(BusFixture, AListenersExceptionReachesTheRaiserAndLaterListenersMissTheEvent) {
  ZoneListener* thrower = MakeListener("thrower");
  ZoneListener* later = MakeListener("later");
  thrower->onHeard = [](ZoneEvent& event) {
    // Throws for event 1 only, after the journal entry was made, so the entry proves that the
    // listener was reached.
    if (event.zonePointID == 1) throw std::runtime_error("listener failed");
  };
  bus->AddListener(thrower, &ZoneListener::OnZoneEvent);
  bus->AddListener(later, &ZoneListener::OnZoneEvent);

  EXPECT_THROW(bus->Invoke(Zone(1)), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"thrower:1"}));

  // The bus is in order afterwards: removals apply and deliveries go on.
  journal.clear();
  bus->RemoveListener(thrower, &ZoneListener::OnZoneEvent);
  // If the interrupted delivery had left the bus believing it was still busy, the removal might
  // not count yet and "thrower" would appear here again.
  bus->Invoke(Zone(2));
  EXPECT_EQ(journal, (std::vector<std::string>{"later:2"}));
}

TEST_F(BusFixture, ListenersOfAnUnloadedSceneAreSkippedSilently) {
  // The scene creates its listener itself, so the object belongs to that scene and goes away when
  // it is unloaded.
  world.scenes().Register("Level", [](engine::World& w, engine::Scene&) {
    w.CreateObject("levelListener")->AddComponent<ZoneListener>();
  });
  ZoneListener* stays = MakeListener("stays");
  ASSERT_NE(world.scenes().LoadScene("Level", engine::LoadMode::Additive), nullptr);
  engine::GameObject* levelObject = world.Find("levelListener");
  ASSERT_NE(levelObject, nullptr);
  auto* levelListener = levelObject->GetComponent<ZoneListener>();
  levelListener->journal = &journal;
  bus->AddListener(levelListener, &ZoneListener::OnZoneEvent);
  bus->AddListener(stays, &ZoneListener::OnZoneEvent);
  // A first delivery proves that the scene's listener was really registered; otherwise its later
  // silence would mean nothing.
  bus->Invoke(Zone(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"levelListener:1", "stays:1"}));

  // The listener is not removed from the bus first. Its registration outlives the object, and the
  // bus has to cope with that.
  ASSERT_TRUE(world.scenes().UnloadScene("Level"));
  journal.clear();
  world.log().Clear();
  EXPECT_NO_THROW(bus->Invoke(Zone(2)));
  // Raised twice, so that neither the delivery that first meets the dead listener nor the one
  // after it throws or logs.
  EXPECT_NO_THROW(bus->Invoke(Zone(3)));
  EXPECT_EQ(journal, (std::vector<std::string>{"stays:2", "stays:3"}));
  EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(BusFixture, RaisingWithoutListenersDoesNothing) {
  bus->debugTrace = true;
  world.log().Clear();
  EXPECT_NO_THROW(bus->Invoke(SampleEvent{}));
  // Tracing does not depend on listeners: the event is logged once although nobody hears it.
  ASSERT_EQ(world.log().lines().size(), 1u);
  EXPECT_EQ(world.log().lines()[0].text, "EVENT: SampleEvent\nsampleField:    phase: Began   ");
}

TEST_F(BusFixture, TraceOfAZoneEvent) {
  bus->debugTrace = true;
  world.log().Clear();
  bus->Invoke(
      ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointType = 2, .zonePointID = 12});
  ASSERT_EQ(world.log().lines().size(), 1u);
  // The trace puts the type name on the first line and then each field as "name: value" followed
  // by three spaces, the last one included. Status appears by name, not as a number.
  EXPECT_EQ(world.log().lines()[0].text,
            "EVENT: ZoneEvent\nstatus: Reached   zonePointType: 2   zonePointID: 12   ");

  bus->debugTrace = false;
  bus->Invoke(Zone(1));
  // Still the one line from before, so switching the trace off takes effect at once.
  EXPECT_EQ(world.log().lines().size(), 1u);
}

TEST(EventsServerHosts, AMissingHostFailsFromAllThreeOperations) {
  testing_support::TestWorld world;
  auto* bus = world.CreateObject("EventsServer")->AddComponent<EventsServer>();
  auto* listener = world.CreateObject("listener")->AddComponent<ZoneListener>();

  // Wrapped as functions so that one loop can hold all three calls to the same exception text.
  const std::vector<std::function<void()>> operations = {
      [&] { bus->AddListener(listener, &ZoneListener::OnZoneEvent); },
      [&] { bus->RemoveListener(listener, &ZoneListener::OnZoneEvent); },
      [&] { bus->Invoke(ZoneEvent{}); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    SCOPED_TRACE(i);
    try {
      operations[i]();
      // Reached only if the call returned normally, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const EventsServerException& failure) {
      EXPECT_STREQ(failure.what(), "Event host of ZoneEvent is not detected");
    }
  }

  // Once the host is there the same calls work.
  bus->gameObject()->AddComponent<ZoneEventHost>("game/events/ZoneEvent.h");
  bus->AddListener(listener, &ZoneListener::OnZoneEvent);
  bus->Invoke(ZoneEvent{});
  // Heard once, not twice: the AddListener call that failed earlier left no registration behind.
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST(EventsServerHosts, AHostWithoutInvokerReportsItAndWorks) {
  testing_support::TestWorld world;
  auto* object = world.CreateObject("EventsServer");
  auto* bus = object->AddComponent<EventsServer>();
  // Added without the argument that the test above passes, which is what brings up the error line
  // checked next.
  object->AddComponent<ZoneEventHost>();
  EXPECT_EQ(world.TakeErrorLines("Invoker is not defined for event 'ZoneEvent'").size(), 1u);

  auto* listener = world.CreateObject("listener")->AddComponent<ZoneListener>();
  bus->AddListener(listener, &ZoneListener::OnZoneEvent);
  bus->Invoke(ZoneEvent{});
  // The missing invoker is only reported; delivery works all the same.
  EXPECT_EQ(listener->heard.size(), 1u);
}

}  // namespace
