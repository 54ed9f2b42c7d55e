#pragma once

// A world with the event bus on its own object, as the start-up scene has it,
// and a listener component whose handlers record what they heard.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/events/EventsServer.h"
#include "game/events/ZoneEvent.h"
#include "support/TestWorld.h"

namespace events_test {

// Hears ZoneEvent through two distinct operations, so that identity by
// (target, operation) can be told apart.
class ZoneListener : public engine::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  std::vector<const ZoneEvent*> heard;
  std::function<void(ZoneEvent&)> onHeard;

  void OnZoneEvent(ZoneEvent& event) {
    heard.push_back(&event);
    if (journal) journal->push_back(name() + ":" + std::to_string(event.zonePointID));
    if (onHeard) onHeard(event);
  }
  void OnZoneEventAgain(const ZoneEvent& event) {
    heard.push_back(&event);
    if (journal) journal->push_back(name() + " again:" + std::to_string(event.zonePointID));
  }
};

class BusFixture : public ::testing::Test {
 protected:
  BusFixture() : world(7) {
    busObject = world.CreateObject("EventsServer");
    bus = busObject->AddComponent<EventsServer>();
    EventsServer::AddHosts(*busObject);
  }

  ZoneListener* MakeListener(const std::string& name) {
    auto* listener = world.CreateObject(name)->AddComponent<ZoneListener>();
    listener->journal = &journal;
    return listener;
  }

  testing_support::TestWorld world;
  engine::GameObject* busObject = nullptr;
  EventsServer* bus = nullptr;
  std::vector<std::string> journal;
};

}  // namespace events_test
