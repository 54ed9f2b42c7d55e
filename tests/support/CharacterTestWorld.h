#pragma once

// A small level for the character tests, built in code: the start-up managers
// the characters call (stores in a temporary folder, the event bus, the audio
// manager with the sounds of combat, the player state), a level controller,
// a HUD and a window router that note what they are asked, the level
// templates (damage number, blood, gore, low-HP marker, money), and helpers
// that make creatures, chests, trees and the player's body with the fields a
// scene would set. Characters are made inside a build, so their creation
// steps see those fields.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/TextLabel3D.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/DamageIndicatorPositionUpdate.h"
#include "game/characters/HitAnimatorStateMachineBehaviour.h"
#include "game/characters/LevelController.h"
#include "game/characters/MapPins.h"
#include "game/characters/MoneyPickup.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/SearchCorpseEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "support/StartupStores.h"
#include "support/TestWorld.h"

namespace character_test {

using startup_test::Row;

// Notes what the characters raise, in order.
class EventLog : public engine::Behaviour {
 public:
  std::vector<HeroEvent> heroes;
  std::vector<SearchCorpseEvent> searches;
  std::vector<EnemyHPEvent> enemyHP;
  std::vector<PopupEvent> popups;

  void Listen(EventsServer& bus) {
    bus.AddListener(this, &EventLog::OnHero);
    bus.AddListener(this, &EventLog::OnSearch);
    bus.AddListener(this, &EventLog::OnEnemyHP);
    bus.AddListener(this, &EventLog::OnPopup);
  }
  int Count(HeroEvent::Status status) const {
    int n = 0;
    for (const HeroEvent& ev : heroes) n += ev.status == status ? 1 : 0;
    return n;
  }
  std::vector<HeroEvent> Of(HeroEvent::Status status) const {
    std::vector<HeroEvent> out;
    for (const HeroEvent& ev : heroes)
      if (ev.status == status) out.push_back(ev);
    return out;
  }

  void OnHero(HeroEvent& ev) { heroes.push_back(ev); }
  void OnSearch(SearchCorpseEvent& ev) { searches.push_back(ev); }
  void OnEnemyHP(EnemyHPEvent& ev) { enemyHP.push_back(ev); }
  void OnPopup(PopupEvent& ev) { popups.push_back(ev); }
};

// A level controller that holds the templates the test gives it and counts
// the searches, the new players and the sleep windows asked for.
class TestLevel : public LevelController {
 public:
  LevelTemplates templates;
  int searches = 0;
  int newPlayers = 0;
  int sleepWindows = 0;
  LevelTemplates CharacterTemplates() const override { return templates; }
  void ExamineNearestBody() override { ++searches; }
  void InstantiatePlayer() override { ++newPlayers; }
  void ShowSleepWindow() override { ++sleepWindows; }
};

// A HUD that counts the refreshes of its pins.
class TestPins : public engine::Behaviour, public MapPins {
 public:
  int refreshes = 0;
  void UpdatePinnedObjects() override { ++refreshes; }
};

// A window router that answers what the test says.
class TestRouter : public engine::Behaviour, public BlockingWindows {
 public:
  bool opened = false;
  bool CheckOpened() const override { return opened; }
};

// Money on the ground as the dropper leaves it.
class TestMoney : public engine::Behaviour, public MoneyPickup {
 public:
  int amount = 0;
  engine::Ref<engine::GameObject> corpse;
  void SetDrop(int moneyAmount, engine::GameObject* body) override {
    amount = moneyAmount;
    corpse = body;
  }
};

// The sounds the characters play.
inline const std::vector<std::string>& CombatSounds() {
  static const std::vector<std::string> names = {
      "get-hit-02",  "bullethit_1",        "bullethit_2", "zombiehit1",
      "zombiehit2",  "zombiehit3",         "zombiehit4",  "inspection",
      "jump",        "monster_roar_3",     "bat_death",   "bat_attack",
      "monster_die", "assault-rifle-loop", "get-coins"};
  return names;
}

// The states of the creatures' controller; the hit reactions carry the hit hook.
inline std::shared_ptr<const engine::AnimatorController> TestCreatureController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->parameters = {{"isAttacking", engine::AnimatorParameterType::Bool, 0, 0, false},
                        {"isDead", engine::AnimatorParameterType::Bool, 0, 0, false},
                        {"AttackType", engine::AnimatorParameterType::Int, 0, 0, false},
                        {"SpeedMultiplier", engine::AnimatorParameterType::Float, 1, 0, false}};
    auto hits = std::make_shared<HitAnimatorStateMachineBehaviour>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    auto state = [&](const std::string& name, bool hooked) {
      engine::AnimatorState s;
      s.name = name;
      s.clip.name = name;
      s.clip.length = 1.0f;
      s.clip.loop = name == "Idle";
      if (hooked) s.behaviours.push_back(hits);
      layer.states.push_back(s);
    };
    state("Idle", false);
    for (const char* name :
         {"Die", "Die2", "Die1", "Die3", "Die4", "Rifle Die", "Sad Idle", "Idle Breathe High"})
      state(name, false);
    for (const char* name : {"Rifle Hit", "Rifle Back Hit"}) state(name, true);
    for (const char* name : {"Wood", "Metal", "Safe"}) {
      state(name, false);
      layer.states.back().speedParameter = "SpeedMultiplier";
    }
    made->layers.push_back(layer);
    return made;
  }();
  return controller;
}

// Its parts are public, so that the tables of a test can reach them.
class CharacterWorld : public ::testing::Test {
 public:
  static constexpr engine::Vector3 kOrigin{0.0f, 0.0f, 0.0f};
  static constexpr int kTraderID = 4;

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
      auto* audio = audioObject->AddComponent<SimpleAudioManager>();
      audio->musicEnabled = false;
      for (const std::string& name : CombatSounds())
        audio->audioClips.push_back(engine::AudioClip::Make(name, 0.5f));
      global->SimpleAudioManager = audio;
      global->HTTPClient = w.CreateObject("HTTPClient")->AddComponent<HTTPClient>();
      events = w.CreateObject("EventLog")->AddComponent<EventLog>();
    });
    world.scenes().LoadScene("Globals");
    ASSERT_TRUE(G::O);
    for (DataManager* store : {G::O->Metrics.get(), G::O->Dictionary.get()})
      store->sqlite->Execute("PRAGMA synchronous = OFF");
    events->Listen(*G::O->EventsServer);
    G::O->Variables->initialItems.clear();
    auto levelRow = Row<DictTypes::Levels>(1);
    levelRow->level = 1;
    levelRow->xp = 100;
    levelRow->health = 100;
    levelRow->food = 100;
    G::O->Dictionary->AddRowData(levelRow);
    G::O->PlayerData = world.CreateObject("PlayerData")->AddComponent<PlayerData>();

    RegisterTemplates();
    level = world.CreateObject("GameManager")->AddComponent<TestLevel>();
    level->gameObject()->SetTag(LevelController::kTag);
    level->templates.lowHPPrefab = world.resources().LoadTemplate("Test/LowHP");
    level->templates.goreExplosionPrefab = world.resources().LoadTemplate("Test/Gore");
    level->templates.collectableMoney = world.resources().LoadTemplate("Test/Money");
    pins = world.CreateObject(MapPins::kHudObject)->AddComponent<TestPins>();
    router = world.CreateObject(BlockingWindows::kRouterObject)->AddComponent<TestRouter>();
    world.Frames(1);
  }

  // The money template; a test of the real pickup registers its own at "Test/Money" first.
  virtual void RegisterMoney() {
    world.resources().RegisterTemplate("Test/Money", [](engine::World& w, engine::GameObject* p) {
      engine::GameObject* money = w.CreateObject("Money", p);
      money->AddComponent<TestMoney>();
      return money;
    });
  }

  void RegisterTemplates() {
    engine::Resources& r = world.resources();
    auto pop = std::make_shared<engine::AnimatorController>();
    pop->parameters = {{"SpeedMultiplier", engine::AnimatorParameterType::Float, 1, 0, false}};
    r.RegisterTemplate("Test/DamageNumber", [pop](engine::World& w, engine::GameObject* p) {
      engine::GameObject* number = w.CreateObject("DamageNumber", p);
      engine::GameObject* text = w.CreateObject("Text", number);
      auto* label = text->AddComponent<engine::TextLabel3D>();
      text->AddComponent<engine::Animator>()->SetController(pop);
      number->AddComponent<DamageIndicatorPositionUpdate>()->damage = label;
      return number;
    });
    for (const char* name : {"Blood", "LowHP", "Gore", "Impact", "Explosion"})
      r.RegisterTemplate(
          std::string("Test/") + name,
          [name](engine::World& w, engine::GameObject* p) { return w.CreateObject(name, p); });
    RegisterMoney();
  }

  // Runs `make` as one build, so the creation steps of what it makes come after its fields.
  template <class F>
  auto Build(F&& make) {
    world.BeginBuild();
    auto made = make();
    world.EndBuild();
    return made;
  }

  // A creature with a capsule, a kinematic body, the test controller, an
  // outline, and the damage and blood templates; `tune` sets its fields.
  template <class T = CharacterManager>
  T* Creature(const std::string& name, const std::string& tag, const engine::Vector3& at,
              const std::function<void(std::type_identity_t<T>&)>& tune = {}) {
    return Build([&] {
      engine::GameObject* body = world.CreateObject(name);
      body->SetTag(tag);
      body->transform()->SetPosition(at);
      auto* capsule = body->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.4f);
      capsule->SetHeight(1.8f);
      capsule->SetCenter({0.0f, 0.9f, 0.0f});
      body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
      body->AddComponent<engine::Animator>()->SetController(TestCreatureController());
      body->AddComponent<engine::OutlineHighlight>();
      auto* character = body->AddComponent<T>();
      character->damagePrefab = world.resources().LoadTemplate("Test/DamageNumber");
      character->bloodPrefab = world.resources().LoadTemplate("Test/Blood");
      if (tune) tune(*character);
      return character;
    });
  }

  CharacterManager* Zombie(const engine::Vector3& at = kOrigin,
                           const std::function<void(CharacterManager&)>& tune = {}) {
    return Creature<CharacterManager>("Zombie", "Enemy", at, [&](CharacterManager& c) {
      c.enemyTypeID = 1;
      c.xp = 25;
      c.hp = c.dictHP = 60;
      if (tune) tune(c);
    });
  }

  // The friendly trader (characterID 4, tag "Character"), whose CharactersPermanentHP row
  // holds `storedHP`.
  CharacterManager* Trader(int storedHP, const engine::Vector3& at = kOrigin,
                           const std::function<void(CharacterManager&)>& tune = {}) {
    auto row = Row<MetricsTypes::CharactersPermanentHP>(kTraderID);
    row->hp = storedHP;
    metrics().AddRowData(row);
    return Creature("Trader", "Character", at, [&](CharacterManager& c) {
      c.playerSide = 1;
      c.characterID = kTraderID;
      if (tune) tune(c);
    });
  }
  int StoredHP() {
    return metrics().GetRowData<MetricsTypes::CharactersPermanentHP>(kTraderID)->hp;
  }

  // The player's body "PlayerMain", tagged "Player".
  PlayerManager* Body(const engine::Vector3& at = kOrigin) {
    return Creature<PlayerManager>("PlayerMain", PlayerManager::kPlayerTag, at);
  }

  // A walkable floor under the origin, for agents.
  void Floor() {
    engine::GameObject* floor = world.CreateObject("Floor");
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->SetSize({40.0f, 1.0f, 40.0f});
    floor->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Walkable;
  }

  // The player's HeroEvent Ready.
  void StartGame() { G::O->EventsServer->Invoke(HeroEvent{.status = HeroEvent::Status::Ready}); }

  std::size_t Sounds(const std::string& clip) {
    return world.GetService<engine::AudioOutput>().Count(engine::AudioAction::PlayOneShot, clip);
  }

  // Live objects of that name anywhere (clones are named "<name>(Clone)").
  std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> out;
    world.VisitObjects(true, [&](engine::GameObject& go) {
      if (go.name() == name && go.alive()) out.push_back(&go);
      return false;
    });
    return out;
  }

  // The direct children of `parent` named `name`.
  static int ChildrenNamed(const engine::GameObject& parent, const std::string& name) {
    int n = 0;
    for (engine::Transform* child : parent.transform()->children())
      n += child->gameObject()->name() == name ? 1 : 0;
    return n;
  }

  // The floating numbers under `character`, oldest first.
  std::vector<DamageIndicatorPositionUpdate*> Numbers(const BaseCharacterManager& character) {
    return character.gameObject()->GetComponentsInChildren<DamageIndicatorPositionUpdate>(true);
  }
  std::string LastNumber(const BaseCharacterManager& character) {
    auto numbers = Numbers(character);
    return numbers.empty() ? std::string() : numbers.back()->damage->text();
  }

  DataManager& metrics() { return *G::O->Metrics; }
  Variables& variables() { return *G::O->Variables; }

  testdata::TempFolder folder;
  testing_support::TestWorld world;
  EventLog* events = nullptr;
  TestLevel* level = nullptr;
  TestPins* pins = nullptr;
  TestRouter* router = nullptr;
};

}  // namespace character_test
