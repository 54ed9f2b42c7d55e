#pragma once

// A world with what the player state relies on, as the start-up scene has
// it: Global, Settings, Variables, the Dictionary, Metrics and localisation
// stores (writable files in a temporary folder, so a test puts in the rows it
// needs), the event bus, the audio manager and the server client (without an
// address: requests end at once). The player state itself is made by
// StartPlayer, after the test has laid out its data, and starts in that frame.
// A recorder notes every event the player state raises, in order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/PlayerData.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/DressingEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "support/StartupStores.h"

namespace player_test {

using startup_test::Row;

// Hears the events of the player state; `journal` keeps them in order as
// "Profile" (a status type), "Dressing", "Balance", "Info" and
// "GetMoney -50" (a hero status and its value).
class EventRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> journal;
  std::vector<InfoShowEvent> notices;

  void Listen(EventsServer& bus) {
    bus.AddListener(this, &EventRecorder::OnStatus);
    bus.AddListener(this, &EventRecorder::OnDressing);
    bus.AddListener(this, &EventRecorder::OnHero);
    bus.AddListener(this, &EventRecorder::OnBalance);
    bus.AddListener(this, &EventRecorder::OnInfo);
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& e : journal) n += e == entry ? 1 : 0;
    return n;
  }
  void Clear() {
    journal.clear();
    notices.clear();
  }

  void OnStatus(UpdateStatusEvent& ev) { journal.push_back(ev.type); }
  void OnDressing(DressingEvent& ev) { journal.push_back(ev.status ? "Dressing" : "Undressing"); }
  void OnHero(HeroEvent& ev) {
    journal.push_back(std::string(EnumText(ev.status)) + " " + std::to_string(ev.value));
  }
  void OnBalance(UpdateBalanceEvent&) { journal.push_back("Balance"); }
  void OnInfo(InfoShowEvent& ev) {
    notices.push_back(ev);
    journal.push_back("Info");
  }
};

// A window router that answers what the test says.
class StubRouter : public engine::Behaviour, public BlockingWindows {
 public:
  bool opened = false;
  bool CheckOpened() const override { return opened; }
};

class PlayerDataWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = startup_test::BuildStores(w, folder);
      engine::GameObject* texts = w.CreateObject("L10n");
      startup_test::AddStore(texts, folder.File("localization.db"), "L10nTypes");
      global->L10n = texts->AddComponent<LocalizationManager>();
      engine::GameObject* busObject = w.CreateObject("EventsServer");
      global->EventsServer = busObject->AddComponent<EventsServer>();
      EventsServer::AddHosts(*busObject);
      engine::GameObject* audioObject = w.CreateObject("SimpleAudioManager");
      audioObject->AddComponent<engine::AudioSource>();
      global->SimpleAudioManager = audioObject->AddComponent<SimpleAudioManager>();
      global->HTTPClient = w.CreateObject("HTTPClient")->AddComponent<HTTPClient>();
      recorder = w.CreateObject("Recorder")->AddComponent<EventRecorder>();
    });
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    // These tests write often and never crash the machine: no waiting for the disk.
    for (DataManager* store : {&metrics(), &dictionary(), &L10nStore()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    recorder->Listen(*G::O->EventsServer);
    // The kit needs the item factory, which the inventory tests bring.
    G::O->Variables->initialItems.clear();
    Levels();
    Text("item_broken", "The item is broken");
    Text("need_item_banner", "You need");
  }

  // Three levels: 100, 250 and 500 experience complete them; level 2 needs
  // main scenario 1 and level 3 main scenario 2.
  void Levels() {
    Level(1, 100, 10, 30, 10, 100, 100, 0, 50);
    Level(2, 250, 12, 31, 11, 110, 105, 1, 51);
    Level(3, 500, 14, 32, 12, 120, 110, 2, 52);
  }
  void Level(int level, int xp, int attack, float speed, int shoot, int health, int food,
             int minScenario, float sprint) {
    auto row = Row<DictTypes::Levels>(level);
    row->level = level;
    row->xp = xp;
    row->attack = attack;
    row->speed = speed;
    row->shoot = shoot;
    row->health = health;
    row->food = food;
    row->min_main_scenario = minScenario;
    row->sprint_speed = sprint;
    dictionary().AddRowData(row);
  }

  // A dictionary item, named in the dictionary and (as "<name> L10n") in the
  // localisation store; every influence 1 unless `tune` changes it.
  void Item(int id, const std::string& name, int placeType, float common = 1.0f,
            const std::function<void(DictTypes::Equipment&)>& tune = {}) {
    auto row = Row<DictTypes::Equipment>(id);
    row->name = name;
    row->pic = name;
    row->place_type = placeType;
    row->influence_attack = 1;
    row->influence_speed = 1;
    row->influence_shoot = 1;
    row->influence_health = 1;
    row->influence_common = common;
    if (tune) tune(*row);
    dictionary().AddRowData(row);
    auto text = Row<L10nTypes::Equipment>(id);
    text->English = name + " L10n";
    L10nStore().AddRowData(text);
  }

  // An inventory row; returns its id.
  int Own(int itemId, const std::string& count, int placement) {
    auto row = Row<MetricsTypes::Inventory>();
    row->item_id = itemId;
    row->count = count;
    row->placement = placement;
    return metrics().AddRowData(row);
  }

  void Text(const std::string& key, const std::string& english) {
    auto row = Row<L10nTypes::Generic>(++lastTextId);
    row->key = key;
    row->English = english;
    L10nStore().AddRowData(row);
  }

  // Makes a new player state (a previous one goes) and runs its start.
  PlayerData& StartPlayer() {
    if (player) world.DestroyImmediate(player->gameObject());
    player = world.CreateObject("PlayerData")->AddComponent<PlayerData>();
    G::O->PlayerData = player;
    world.Frames(1);
    return *player;
  }

  // The router on the scene object "Windows", made at first use.
  StubRouter& Router() {
    if (!router) router = world.CreateObject("Windows")->AddComponent<StubRouter>();
    return *router;
  }

  double Variable(const std::string& name) { return metrics().GetVariable(name).number; }
  void SetVariable(const std::string& name, double value) { metrics().SetVariable(name, value); }
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> Inventory() {
    return metrics().GetTableData<MetricsTypes::Inventory>();
  }
  std::shared_ptr<MetricsTypes::Inventory> InventoryRow(int id) {
    bool exists = false;
    return metrics().GetRowData<MetricsTypes::Inventory>(id, exists);
  }

  DataManager& metrics() { return *G::O->Metrics; }
  DataManager& dictionary() { return *G::O->Dictionary; }
  DataManager& L10nStore() { return *G::O->L10n->GetComponent<DataManager>(); }
  bool Logged(const std::string& part) { return world.log().Contains(part); }

  testdata::TempFolder folder;
  testing_support::TestWorld world;
  EventRecorder* recorder = nullptr;
  PlayerData* player = nullptr;
  StubRouter* router = nullptr;
  int lastTextId = 0;
};

}  // namespace player_test
