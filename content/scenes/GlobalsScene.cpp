// The start-up scene: one object per manager, Global first so that it
// publishes G::O before any other manager wakes up. The managers' objects
// survive every scene change; only the first-scene chooser stays behind and
// goes when the first scene replaces "Globals".

#include <filesystem>
#include <system_error>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "content/scenes/LevelTemplateRegistry.h"
#include "content/scenes/StoryTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/sql/SqliteDatabase.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/base/BuildingsTableUpdater.h"
#include "game/characters/PlayerData.h"
#include "game/core/DoNotDestroy.h"
#include "game/core/Global.h"
#include "game/core/MegaObject.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsVariables.h"
#include "game/events/EventsServer.h"
#include "game/hud/PromovaAgent.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "game/scenes/SceneLoader.h"
#include "game/scenes/onGlobalsLoaded.h"
#include "game/story/PopupsManager.h"
#include "game/story/StoryManager.h"
#include "game/story/TutorialManager.h"

namespace {

engine::GameObject* Manager(engine::World& world, const char* name) {
  engine::GameObject* go = world.CreateObject(name);
  go->AddComponent<DoNotDestroy>();
  return go;
}

DataManager* Store(engine::GameObject* go, const std::string& path, bool readOnly,
                   const char* nameSpace) {
  auto* file = go->AddComponent<engine::SqliteDatabase>();
  file->databaseName = path;
  file->mode = readOnly ? engine::SqlOpenMode::ReadOnly : engine::SqlOpenMode::ReadWriteCreate;
  auto* store = go->AddComponent<DataManager>();
  store->dataTypesNamespace = nameSpace;
  store->isReadOnly = readOnly;
  store->enableDataCaching = true;
  return store;
}

// Absolute, so that the database component does not join a relative folder
// to the device's folder a second time.
std::string InFolder(const std::string& folder, const char* file) {
  const std::filesystem::path path = std::filesystem::path(folder) / file;
  std::error_code failed;  // no working folder: the store reports the path it cannot open
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  return (failed ? path : absolute.lexically_normal()).string();
}

}  // namespace

void BuildGlobalsScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  GameSetup& setup = world.GetService<GameSetup>();
  const std::string dataFolder =
      setup.dataFolder.empty() ? world.device().persistentDataPath : setup.dataFolder;
  std::error_code ignored;  // a folder that cannot be made shows up as a store that cannot open
  std::filesystem::create_directories(dataFolder, ignored);

  auto* global = Manager(world, "Global")->AddComponent<Global>();

  auto* settings = Manager(world, "Settings")->AddComponent<Settings>();
  settings->appVersion = world.device().appVersion;
  // The main scenario after the last one of the shipped story.
  settings->lastMainScenario = 4;
  global->Settings = settings;

  auto* variables = Manager(world, "Variables")->AddComponent<Variables>();
  // The starting kit of the sample dictionary: the rifle first, so that it
  // goes to the first weapon slot; the rest lands in the backpack. A plank
  // and nails go towards the base's broken bridge.
  variables->initialItems = {14, 1, 11, 12, 13, 15, 4, 5, 92, 6, 7};
  global->Variables = variables;

  global->Dictionary =
      Store(Manager(world, "Dictionary"),
            InFolder(setup.bundledDataFolder, GameSetup::kDictionaryFile), true, "DictTypes");

  DataManager* metrics =
      Store(Manager(world, "Metrics"), InFolder(dataFolder, GameSetup::kMetricsFile), false,
            "MetricsTypes");
  metrics->dataBaseVersion = kMetricsDataBaseVersion;
  metrics->dataVariablesDeclaration = MetricsVariablesDeclaration();
  global->Metrics = metrics;

  engine::GameObject* l10nObject = Manager(world, "L10n");
  Store(l10nObject, InFolder(setup.bundledDataFolder, GameSetup::kLocalizationFile), true,
        "L10nTypes");
  auto* l10n = l10nObject->AddComponent<LocalizationManager>();
  l10n->defaultLanguage = engine::SystemLanguage::English;
  l10n->supportedLanguages = {engine::SystemLanguage::English, engine::SystemLanguage::Russian};
  global->L10n = l10n;

  engine::GameObject* busObject = Manager(world, "EventsServer");
  auto* bus = busObject->AddComponent<EventsServer>();
  bus->debugTrace = setup.traceEvents;
  EventsServer::AddHosts(*busObject);
  global->EventsServer = bus;

  auto* loader = Manager(world, "SceneLoader")->AddComponent<SceneLoader>();
  loader->loadingSceneName = SceneLoader::kLoadingSceneName;
  loader->delayBeforHideLoadingScene = setup.loadingScreenDelay;
  global->SceneLoader = loader;

  engine::GameObject* audioObject = Manager(world, "SimpleAudioManager");
  audioObject->AddComponent<engine::AudioSource>();
  auto* audio = audioObject->AddComponent<SimpleAudioManager>();
  // The sounds of the level furniture (the doors and the money on the ground)
  // and of the fights: the player hit, shots landing, blasts and the bosses;
  // the trains, gates, worm and machine gun of the staged scenes.
  for (const char* sound : {"door", "get-coins", "popup", "get-hit-02", "bullethit_1",
                            "bullethit_2", "grenade-explosion", "monster_roar_1", "monster_roar_2",
                            "monster_roar_4", "monster_fire", "monster_landing", "monster_die",
                            // the staged scenes
                            "train_main", "train_horn", "train_stop", "train_gate_hit", "gate_open",
                            "worm_appear", "worm_roar", "machinegun-loop",
                            // the campfire's production
                            "friture"})
    audio->audioClips.push_back(engine::AudioClip::Make(sound, 0.5f));
  global->SimpleAudioManager = audio;

  auto* http = Manager(world, "HTTPClient")->AddComponent<HTTPClient>();
  http->host = setup.serverUrl;
  global->HTTPClient = http;

  // After the stores, the bus, the audio and the client: the player state
  // uses them all when it starts, and seeds a new game through the factory.
  // The item grids' templates come from the level template registry.
  auto* factory = Manager(world, "ObjectsGenerator")->AddComponent<ObjectsGenerator>();
  factory->itemPrefab = world.resources().LoadTemplate(LevelTemplatePaths::kItem);
  factory->itemPickupPrefab = world.resources().LoadTemplate(LevelTemplatePaths::kItemPickup);
  factory->itemMoneyPickupPrefab =
      world.resources().LoadTemplate(LevelTemplatePaths::kItemMoneyPickup);
  factory->slotPrefab = world.resources().LoadTemplate(LevelTemplatePaths::kItemSlot);
  global->ObjectsGenerator = factory;
  global->PlayerData = Manager(world, "PlayerData")->AddComponent<PlayerData>();
  // The player's building rows exist before any level reads them.
  Manager(world, "BuildingsTableUpdater")->AddComponent<BuildingsTableUpdater>();

  // The story listens from its start, before any level's objects do.
  global->StoryManager = Manager(world, "StoryManager")->AddComponent<StoryManager>();
  RegisterStoryTemplates(world);
  auto* popups = Manager(world, "PopupsManager")->AddComponent<PopupsManager>();
  popups->popupPrefab = world.resources().LoadTemplate(StoryTemplatePaths::kPopup);
  global->PopupsManager = popups;
  auto* tutor = Manager(world, "TutorialManager")->AddComponent<TutorialManager>();
  tutor->hand = BuildTutorialHand(world, tutor->gameObject())->AddComponent<MegaObject>();
  global->TutorialManager = tutor;

  // The advertising network, with the device's keys; it starts at its first frame.
  auto* ads = Manager(world, "PromovaAgent")->AddComponent<PromovaAgent>();
  ads->androidAppKey = world.device().adsAndroidKey;
  ads->iOSAppKey = world.device().adsIosKey;
  ads->testingMode = world.device().adsTesting;
  global->PromovaAgent = ads;

  auto* chooser = world.CreateObject("onGlobalsLoaded")->AddComponent<onGlobalsLoaded>();
  chooser->nextSceneIndex = SceneIndex::Scene1;
  chooser->scenesIndexes[1] = "SampleScene";
  chooser->firstScene = setup.firstScene;
}
