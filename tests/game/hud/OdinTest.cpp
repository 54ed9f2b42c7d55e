// The in-level HUD on a small level: "GUI Layer" with its parts, "Windows"
// with a router that notes what it is asked, "PlayerMain" with a controller,
// the minimap's "Enemy Dots" and "Player Arrow", tagged enemies and
// waypoints, and the stores of the start-up.

#include "game/hud/Odin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <locale>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Scene.h"
#include "engine/net/HttpService.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/HudWindows.h"
#include "game/characters/PinDataStore.h"
#include "game/characters/SceneLoading.h"
#include "game/characters/WaypointManager.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/CountText.h"
#include "game/events/EnemyHPEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/TargetEvent.h"
#include "game/hud/PromovaAgent.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/ui/InfoItem.h"
#include "game/ui/SimpleObjectMove.h"
#include "support/InterfaceTestScene.h"
#include "support/InventoryCanvas.h"
#include "support/NetLoopbackServer.h"
#include "support/PlayerDataWorld.h"
#include "support/TestHelpers.h"
#include "support/ThirdPersonPlayer.h"

namespace {

// Decimal commas, as a device in some locales writes numbers.
struct CommaNumbers : std::numpunct<char> {
  // Replaces just the decimal point; grouping and the rest come from the locale it is put into.
  char do_decimal_point() const override { return ','; }
};

// One step is a sixtieth of a second, so 60 steps make a second in the Run calls below. Timer
// checks stop a step or more short of the limit and then go past it, because the summed steps may
// land on either side of it.
constexpr float kFrame = 1.0f / 60.0f;
// Taps and boxes are given from the middle, so x goes from -540 to 540 and y from -960 to 960.
constexpr engine::Vector2 kScreen{1080.0f, 1920.0f};
// These four are item ids of the rows made in SetUp. Odin::kFood and Odin::kMedicine are a
// different thing, the colore_type that tells the HUD what kind an item is.
constexpr int kFood = 4;
constexpr int kSecondFood = 40;
constexpr int kBandage = 5;
constexpr int kSecondBandage = 50;
// An enemy type id, which leads to characters through the type's character_id list; the next
// constant is a character id itself. The two must not be swapped except where isCharacterID or
// isChest says so.
constexpr int kZombieType = 1;
constexpr int kChestCharacter = 7;

// The router's windows as the HUD asks for them, in order.
class NotingRouter : public engine::Behaviour, public HudWindows {
 public:
  // Kept as text with the arguments in it, so one comparison checks the calls, their order and
  // their numbers.
  std::vector<std::string> asked;
  void showProductionWindow(int buildingId, int typeId) override {
    asked.push_back("production " + std::to_string(buildingId) + " " + std::to_string(typeId));
  }
  void showShopWindow(int shopId, int typeId) override {
    asked.push_back("shop " + std::to_string(shopId) + " " + std::to_string(typeId));
  }
  void showResearchWindow() override { asked.push_back("research"); }
  void showSettingsWindow() override { asked.push_back("settings"); }
  void showGameOverWindow() override { asked.push_back("game over"); }
};

class OdinTest : public player_test::PlayerDataWorld {
 protected:
  // The base SetUp runs first, so items and rows go into an already prepared world. Everything the
  // HUD looks up at its start has to be registered before a test calls Hud().
  void SetUp() override {
    PlayerDataWorld::SetUp();
    factory = inventory_test::MakeItemFactory(world);
    // The numbers matter to the quick-use test: of the two medicines, pills with 10 are weaker
    // than the bandage with 20, and the weaker one must be chosen.
    Item(kFood, "canned_food", 0, 25.0f, [](auto& row) { row.colore_type = Odin::kFood; });
    Item(kSecondFood, "stew", 0, 30.0f, [](auto& row) { row.colore_type = Odin::kFood; });
    Item(kBandage, "bandage", 0, 20.0f, [](auto& row) { row.colore_type = Odin::kMedicine; });
    Item(kSecondBandage, "pills", 0, 10.0f, [](auto& row) { row.colore_type = Odin::kMedicine; });
    // Each sprite is named after its own path, so SpriteOf tells which folder a picture came from.
    // "plank" is registered under both "Equipment/" and "targets/" for that reason: task type 30
    // must show the first, updateTask the second.
    for (const char* sprite :
         {"targets/pin4", "targets/pin5", "targets/Pinned", "targets/Enemy", "targets/pin_zombie",
          "targets/chest", "targets/zombie_1", "targets/workshop", "targets/gate",
          "Equipment/canned_food", "Equipment/stew", "Equipment/bandage", "Equipment/pills",
          "characters/trader", "other/empty-food", "other/empty-heal", "Equipment/plank",
          "targets/plank"})
      world.resources().Register(sprite, engine::Sprite::Create(sprite, 40, 30));
    // A pin needs an Image, because the HUD gives it its sprite there, and a RectTransform as a
    // part of the canvas. The parent passed in is the one the pin is created under.
    world.resources().RegisterTemplate(
        Odin::kPinTemplate, [](engine::World& w, engine::GameObject* p) {
          engine::GameObject* pin = w.CreateObject<engine::RectTransform>("PinObject", p);
          pin->AddComponent<engine::Image>();
          return pin;
        });
    // A stand-alone info line with the two holders InfoItem points to. The text and the picture
    // sit on child objects, so both references must be set before the line is used.
    world.resources().RegisterTemplate(
        "Test/InfoLine", [](engine::World& w, engine::GameObject* p) {
          engine::GameObject* line = w.CreateObject<engine::RectTransform>("InfoLine", p);
          auto* item = line->AddComponent<InfoItem>();
          item->infoText = w.CreateObject("Text", line);
          item->infoText->AddComponent<engine::Text>();
          item->infoImage = w.CreateObject("Image", line);
          item->infoImage->AddComponent<engine::Image>();
          return line;
        });
    // The type lists characters 1 and 2, but just character 1 has a row. A title "Zombie"
    // therefore shows that the first id of the list was taken.
    Enemy(kZombieType, "pin_zombie", "[1,2]");
    Character(1, "zombie_1", 1, "Zombie", "Зомби");
    Character(kChestCharacter, "chest", 2, "Chest", "Сундук");
    // The scene is loaded, given a frame and then made active, in this order. Its name is the
    // default location of Target(), so tasks count as belonging here unless a test names another
    // place.
    world.scenes().Register("Level", [](engine::World&, engine::Scene&) {});
    world.scenes().LoadScene("Level", engine::LoadMode::Additive);
    world.Frames(1);
    world.scenes().SetActiveScene(world.scenes().GetSceneByName("Level"));
  }

  // characters is the raw text of a list, such as "[1,2]", stored without any check, which lets a
  // test put in text that is not a list.
  void Enemy(int id, const std::string& icon, const std::string& characters) {
    auto row = startup_test::Row<DictTypes::EnemiesTypes>(id);
    row->icon = icon;
    row->character_id = characters;
    dictionary().AddRowData(row);
  }
  void Character(int id, const std::string& pic, int textId, const std::string& english,
                 const std::string& russian) {
    auto row = startup_test::Row<DictTypes::Characters>(id);
    row->pic = pic;
    row->characters_text_id = textId;
    dictionary().AddRowData(row);
    // Two characters may share a text id; the text row is then added once and the first pair of
    // names stays.
    bool exists = false;
    L10nStore().GetRowData<L10nTypes::Characters>(textId, exists);
    if (exists) return;
    auto text = startup_test::Row<L10nTypes::Characters>(textId);
    text->English = english;
    text->Russian = russian;
    L10nStore().AddRowData(text);
  }
  // Every task gets "trader" as its creator, which is where the portrait "characters/trader" comes
  // from. finishZone is matched with waypoints, and 0 leaves the task without one.
  void Target(int id, int type, const std::string& icon, int finishZone = 0,
              const std::string& location = "Level") {
    auto row = startup_test::Row<DictTypes::Targets>(id);
    row->target_type = type;
    row->target_icon = icon;
    row->target_creator = "trader";
    row->finish_zone = finishZone;
    row->location_name = location;
    dictionary().AddRowData(row);
    auto text = startup_test::Row<L10nTypes::Targets>(id);
    text->English = "Task " + std::to_string(id);
    L10nStore().AddRowData(text);
  }
  // Adds a row to the player's own tasks and returns the id the store gave it. dictId points to
  // the definition made by Target(); a row may also be added without one, and completed = 0 leaves
  // the task open.
  int OpenTask(int dictId, const std::string& sender = "", int completed = 0) {
    auto row = startup_test::Row<MetricsTypes::Targets>();
    row->target_dict_id = dictId;
    row->sender = sender;
    row->completed = completed;
    return metrics().AddRowData(row);
  }

  // Gives a part the components the HUD will write to: an Image for sprites and fills, a Text for
  // labels. SpriteOf and TextOf need them to be there.
  engine::GameObject* Part(const char* name, engine::GameObject* parent, bool image = false,
                           bool text = false) {
    engine::GameObject* go = world.CreateObject<engine::RectTransform>(name, parent);
    if (image) go->AddComponent<engine::Image>();
    if (text) go->AddComponent<engine::Text>();
    return go;
  }
  // A button at `at` from the screen's middle that runs `press`.
  engine::GameObject* ButtonAt(const char* name, engine::Vector2 at, std::function<void()> press) {
    // Uses layer as the parent, so it can be called just after Hud() has made the canvas. The box
    // is 100 by 100, and a tap has to land within 50 of `at`.
    engine::GameObject* go = interface_test::MakeBox(world, name, layer, at, {100.0f, 100.0f});
    go->AddComponent<engine::Button>()->onClick.AddListener(std::move(press));
    return go;
  }
  void Tap(engine::Vector2 at) { interface_test::TapFromCentre(world, kScreen, at, kFrame); }

  // The HUD with every part, started; the player state starts with it.
  Odin& Hud(float guiScale = 1.0f) {
    // The order is fixed: player state and router first, then the canvas, then Odin with its
    // parts, and last the frame that starts it. A part assigned after that frame would be too late
    // for what the HUD reads at its start.
    StartPlayer();
    engine::GameObject* windows = world.CreateObject("Windows");
    router = windows->AddComponent<NotingRouter>();
    testing_support::ThirdPersonPlayer body(world);
    playerBody = body.body;
    layer = interface_test::MakeCanvas(world, "GUI Layer", kScreen);
    // The slide distances follow this scale: 560 in and -890 out at 1, 280 and -445 at 0.5. It is
    // set before Odin is added.
    layer->transform()->SetLocalScale({guiScale, guiScale, 1.0f});
    odin = layer->AddComponent<Odin>();
    odin->taskBlock = Part("TaskBlock", layer, true);
    odin->taskText = Part("TaskText", odin->taskBlock.get(), false, true);
    odin->taskCheckImage = Part("TaskCheck", odin->taskBlock.get(), true);
    odin->taskIcon = Part("TaskIcon", odin->taskBlock.get(), true);
    odin->taskAvatar = Part("TaskAvatar", odin->taskBlock.get(), true);
    odin->taskButton = Part("TaskButton", layer, true);
    odin->taskCounter = Part("TaskCounter", layer, false, true);
    odin->infoBlock = Part("InfoBlock", layer);
    // The template itself is assigned, not a line made from it; lines appear under infoBlock when
    // an InfoShowEvent comes.
    odin->infoPrefab = world.resources().LoadTemplate("Test/InfoLine");
    odin->weaponDurabilityFill = Part("WeaponFill", layer, true);
    odin->enemyBlock = Part("EnemyBlock", layer);
    odin->enemyTitle = Part("EnemyTitle", odin->enemyBlock.get(), false, true);
    odin->enemyBar = Part("EnemyBar", odin->enemyBlock.get(), true);
    odin->enemyFace = Part("EnemyFace", odin->enemyBlock.get(), true);
    // Starts hidden so that a test can see the first valid hit turn it on. The gold block below is
    // switched off for the same reason.
    odin->enemyBlock->SetActive(false);
    odin->emptyFood = world.resources().Load<engine::Sprite>("other/empty-food");
    odin->emptyHeal = world.resources().Load<engine::Sprite>("other/empty-heal");
    odin->taskOrd = engine::Sprite::Create("task-ord", 8, 8);
    odin->taskDone = engine::Sprite::Create("task-done", 8, 8);
    // The buttons pass 31 for food and 32 for medicine, which are kinds of use and not item ids:
    // the HUD picks the item from the inventory itself. The lambda captures the fixture and reads
    // odin at the moment of the press, so a HUD built later is the one that gets it.
    odin->foodButton = ButtonAt("FoodButton", kFoodAt, [this] { odin->useInventoryItem(31); });
    odin->healButton = ButtonAt("HealButton", kHealAt, [this] { odin->useInventoryItem(32); });
    odin->ammoBlock = Part("AmmoBlock", layer);
    odin->goldBlock = Part("GoldBlock", layer);
    odin->goldBlock->SetActive(false);
    odin->clipValue = Part("ClipValue", layer, false, true);
    odin->ammoValue = Part("AmmoValue", layer, false, true);
    engine::GameObject* finger = Part("Finger", layer, true);
    finger->AddComponent<engine::Animator>()->SetController(FingerClips());
    finger->AddComponent<SimpleObjectMove>();
    finger->SetActive(false);
    odin->fingerObj = finger;
    // The fractions are there on purpose. The finger's whole-number target must come out as -420
    // and -400, so the values are cut toward zero; rounding -400.7 would give -401.
    Part(Odin::kUpgradeButton, layer)->transform()->SetLocalPosition({-420.4f, -400.7f, 0.0f});
    engine::GameObject* minimap = Part("Minimap", layer);
    // Moved away from the origin, so a pin placed in plain world coordinates instead of relative
    // to the arrow would miss its expected place.
    minimap->transform()->SetPosition({800.0f, 1200.0f, 0.0f});
    Part(Odin::kPinParent, minimap);
    Part(Odin::kPlayerArrow, minimap);
    world.Frames(1);
    return *odin;
  }
  // Two states, with "Idle" as the one it begins in, so that reaching Odin::kFingerState proves
  // the HUD asked for it. The clip lasts 0.6 s, which is 36 steps, well inside the 60 steps the
  // finger test waits for its end.
  static std::shared_ptr<engine::AnimatorController> FingerClips() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    for (const char* name : {"Idle", Odin::kFingerState}) {
      engine::AnimatorState state;
      state.name = state.clip.name = name;
      state.clip.length = 0.6f;
      layer.states.push_back(state);
    }
    controller->layers.push_back(layer);
    return controller;
  }
  // Starts the game for the HUD: from here on its GUI scale is known, so the task block can slide,
  // and the pins are built. Objects that should get a pin from this build must be in the world,
  // with a frame run, before the call.
  void GameStart() { bus().Invoke(HeroEvent{.status = HeroEvent::Status::Ready}); }

  // With chest = true the typeId is read as a character id, as in kChestCharacter, and not as an
  // enemy type. The pin store is added here because PinOf reads the pin from it.
  CharacterManager* MakeEnemy(const std::string& name, engine::Vector3 at, int typeId = kZombieType,
                              bool chest = false) {
    engine::GameObject* go = world.CreateObject(name);
    go->SetTag("Enemy");
    go->transform()->SetPosition(at);
    auto* character = go->AddComponent<CharacterManager>();
    character->enemyTypeID = typeId;
    character->isChest = chest;
    go->AddComponent<PinDataStore>();
    return character;
  }
  // The number in the object's name ties the waypoint to zones and buildings. A nonzero zonePoint
  // is used in its place: Waypoint6 with zonePoint 4 receives the task that finishes in zone 4.
  engine::GameObject* MakeWaypoint(int number, engine::Vector3 at, int zonePoint = 0) {
    engine::GameObject* go = world.CreateObject("Waypoint" + std::to_string(number));
    go->SetTag("Waypoint");
    go->transform()->SetPosition(at);
    go->AddComponent<WaypointManager>()->zonePointID = zonePoint;
    return go;
  }

  EventsServer& bus() { return *G::O->EventsServer; }
  static std::string TextOf(const engine::Ref<engine::GameObject>& holder) {
    return holder->GetComponent<engine::TextGraphic>()->text();
  }
  // An empty string means the Image has no sprite; the object must have an Image.
  static std::string SpriteOf(const engine::GameObject* holder) {
    const auto& sprite = holder->GetComponent<engine::Image>()->sprite();
    return sprite ? sprite->name() : "";
  }
  // Null while the store has no pin. The target needs a PinDataStore, so an object without one
  // must be checked another way.
  static engine::GameObject* PinOf(engine::GameObject* target) {
    return target->GetComponent<PinDataStore>()->pin.get();
  }
  // Looked up at each call and given in world coordinates, so it stays right after the minimap is
  // moved or the HUD is built again.
  engine::Vector3 Arrow() const { return world.Find(Odin::kPlayerArrow)->transform()->position(); }

  // The two boxes are 160 apart in y and 100 high, so a tap on the middle of one cannot reach the
  // other.
  static constexpr engine::Vector2 kFoodAt{-420.0f, -760.0f};
  static constexpr engine::Vector2 kHealAt{-420.0f, -600.0f};

  // Plain pointers to objects the world owns. SetUp fills factory, Hud() fills the others, and
  // they are null before that. After a test has destroyed one of them, Hud() must run again before
  // the pointer is used.
  ObjectsGenerator* factory = nullptr;
  NotingRouter* router = nullptr;
  engine::GameObject* layer = nullptr;
  engine::GameObject* playerBody = nullptr;
  Odin* odin = nullptr;
};

// Uses a bare world without player data. Three stages are told apart by the running log counts: no
// "GUI Layer" (1), a layer without an Odin (2), and a layer with one, where two refreshes give two
// updates and the count of failures stays at 2.
TEST(OdinSeamTest, TheCharactersRefreshThePinsOfTheHudOnGuiLayer) {
  testing_support::TestWorld world;
  MapPins::Refresh(world);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 1u);

  engine::GameObject* layer = world.CreateObject("GUI Layer");
  MapPins::Refresh(world);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 2u);

  layer->AddComponent<Odin>();
  MapPins::Refresh(world);
  MapPins::Refresh(world);
  EXPECT_EQ(world.log().Count("UpdatePinnedObjects"), 2u);
  EXPECT_EQ(world.log().Count("No map pins to refresh"), 2u);
}

TEST_F(OdinTest, TheTaskBlockSlidesInOnACompletedTaskAndOutThreeSecondsLater) {
  Target(3, 30, "plank");
  // Task 3 is already completed and task 4 is open, so the counter reads "1": open tasks count,
  // completed ones do not.
  OpenTask(3, "", 1);
  OpenTask(4);  // its definition is missing: logged by the pins, counted here
  Odin& hud = Hud();
  // Before the game starts the GUI scale is 0: no slide.
  bus().Invoke(TargetEvent{.status = TargetEvent::Status::Completed, .targetID = 3});
  EXPECT_EQ(hud.taskBlockXto, 0.0f);
  GameStart();
  EXPECT_EQ(TextOf(hud.taskCounter), "1");

  // Switched off by hand, so the following check shows that a New event does not turn it on.
  hud.taskCheckImage->SetActive(false);
  bus().Invoke(TargetEvent{.status = TargetEvent::Status::New, .targetID = 3});
  EXPECT_FALSE(hud.taskCheckImage->activeSelf());
  EXPECT_EQ(hud.taskBlockXto, 0.0f);

  bus().Invoke(TargetEvent{.status = TargetEvent::Status::Completed, .targetID = 3});
  EXPECT_TRUE(hud.taskCheckImage->activeSelf());
  EXPECT_EQ(SpriteOf(hud.taskBlock.get()), "task-done");
  EXPECT_EQ(SpriteOf(hud.taskAvatar.get()), "characters/trader");
  EXPECT_EQ(SpriteOf(hud.taskIcon.get()), "Equipment/plank");
  EXPECT_EQ(TextOf(hud.taskText), "Task 3");
  // The target is 560 at scale 1. taskBlockXto holds the goal of a running slide and goes back to
  // 0 once the block is there; 0 therefore means "not sliding", and the position has to be read
  // from the transform.
  EXPECT_EQ(hud.taskBlockXto, 560.0f);
  EXPECT_FALSE(hud.taskButton->activeSelf());
  // Two seconds are enough for the slide in; the block then stands exactly on 560 and not just
  // near it.
  world.Run(120, kFrame);
  EXPECT_EQ(hud.taskBlockXto, 0.0f);
  EXPECT_EQ(hud.taskBlock->transform()->position().x, 560.0f);

  // 120 + 59 = 179 steps, one short of three seconds. The next two steps make 181 and cross the
  // limit.
  world.Run(59, kFrame);
  EXPECT_EQ(hud.taskBlockXto, 0.0f);
  world.Run(2, kFrame);  // 3 s: hideTask sends the block out
  EXPECT_EQ(hud.taskBlockXto, -890.0f);
  EXPECT_FALSE(hud.taskButton->activeSelf());
  world.Run(60, kFrame);
  // The task button is hidden while the block is shown and comes back during the way out, one
  // second after it has begun.
  EXPECT_TRUE(hud.taskButton->activeSelf());
  // The slide ends on its target.
  world.RunUntil(
      120, [&] { return hud.taskBlockXto == 0.0f; }, kFrame);
  EXPECT_EQ(hud.taskBlock->transform()->position().x, -890.0f);
}

TEST_F(OdinTest, PopupsResetTheLookAndAClosingPopupWithATaskFillsTheBlock) {
  Target(8, 29, "gate");
  // Half the GUI scale halves both goals: 280 in and -445 out.
  Odin& hud = Hud(0.5f);
  GameStart();
  // Gives the block its "done" look without a real task, so there is something for the popup to
  // reset.
  bus().Invoke(TargetEvent{.status = TargetEvent::Status::Completed});
  ASSERT_TRUE(hud.taskCheckImage->activeSelf());
  hud.taskText->GetComponent<engine::TextGraphic>()->SetText("old");

  // One row object serves all the popup events below; its target_id is changed between them, so
  // each event must be handled before the next change.
  auto popup = std::make_shared<DictTypes::Popups>();
  // Request and Show carry task 8 but must not fill the block. The Close with target_id 0 that
  // follows resets the look, yet leaves the text "old" and starts no slide.
  for (PopupEvent::Actions action : {PopupEvent::Actions::Request, PopupEvent::Actions::Show}) {
    popup->target_id = 8;
    bus().Invoke(PopupEvent{.action = action, .popupID = 5, .popupData = popup});
  }
  popup->target_id = 0;
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 5, .popupData = popup});
  EXPECT_FALSE(hud.taskCheckImage->activeSelf());
  EXPECT_EQ(SpriteOf(hud.taskBlock.get()), "task-ord");
  EXPECT_EQ(TextOf(hud.taskText), "old");
  EXPECT_EQ(hud.taskBlockXto, 0.0f);

  popup->target_id = 8;
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 5, .popupData = popup});
  EXPECT_TRUE(Logged("TARGET ID: 8"));
  EXPECT_EQ(TextOf(hud.taskText), "Task 8");
  EXPECT_EQ(SpriteOf(hud.taskIcon.get()), "targets/gate");
  EXPECT_EQ(hud.taskBlockXto, 280.0f);
  // Hiding comes later than after a completed task: after 235 steps the goal is not yet -445,
  // after 245 it is, so the limit lies at about four seconds.
  world.Run(3 * 60 + 55, kFrame);
  EXPECT_NE(hud.taskBlockXto, -445.0f);
  world.Run(10, kFrame);
  EXPECT_EQ(hud.taskBlockXto, -445.0f);

  // updateTask takes the portrait from the task's sender and icons from "targets/".
  Target(9, 31, "plank");
  // Of the two rows for task 9, the first has no sender and the second has "gate"; the logged
  // sender must be "gate".
  OpenTask(9, "");
  OpenTask(9, "gate");
  ScenarioEvent scenario{.targetID = 9};
  hud.updateTask(scenario);
  EXPECT_TRUE(Logged("SENDER: gate"));
  // "Equipment/plank" exists as well, so this name shows that updateTask took the "targets/"
  // folder.
  EXPECT_EQ(SpriteOf(hud.taskIcon.get()), "targets/plank");
  // A missing task row is logged and changes nothing.
  scenario.targetID = 77;
  hud.updateTask(scenario);
  EXPECT_TRUE(Logged("Odin: no task 77"));
}

TEST_F(OdinTest, TheEnemyBlockStaysFiveSecondsAfterTheLastHit) {
  Odin& hud = Hud();
  // Enemy id 0 stands for no enemy and must not open the block.
  bus().Invoke(EnemyHPEvent{.hpPerc = 50.0f, .enemyId = 0});
  EXPECT_FALSE(hud.enemyBlock->activeSelf());

  bus().Invoke(EnemyHPEvent{.hpPerc = 40.0f, .enemyId = kZombieType});
  EXPECT_TRUE(hud.enemyBlock->activeSelf());
  EXPECT_EQ(TextOf(hud.enemyTitle), "Zombie");
  EXPECT_EQ(SpriteOf(hud.enemyFace.get()), "targets/zombie_1");
  // The bar is moved, not scaled: 60 percent gone puts it at -330, which is 5.5 for each percent,
  // and a full bar stands at 0.
  EXPECT_FLOAT_EQ(hud.enemyBar->transform()->localPosition().x, -330.0f);
  // The second hit comes after 180 steps and restarts the five seconds. 295 steps later, 475 after
  // the first hit, the block is still there; ten more make 305 after the second hit, and it is
  // gone.
  world.Run(180, kFrame);
  // With isCharacterID set, enemyId 7 is looked up among the characters directly, without an enemy
  // type.
  bus().Invoke(EnemyHPEvent{.hpPerc = 100.0f, .enemyId = kChestCharacter, .isCharacterID = true});
  EXPECT_EQ(TextOf(hud.enemyTitle), "Chest");
  EXPECT_FLOAT_EQ(hud.enemyBar->transform()->localPosition().x, 0.0f);
  world.Run(295, kFrame);
  EXPECT_TRUE(hud.enemyBlock->activeSelf());
  world.Run(10, kFrame);
  EXPECT_FALSE(hud.enemyBlock->activeSelf());

  // Bad character ids: logged, nothing raised, the block left as it was.
  Enemy(20, "x", "not a list");
  // An empty list parses well but has no first id to take; the next row does give an id, 99, for
  // which there is no character.
  Enemy(21, "x", "[]");
  Enemy(22, "x", "[99]");
  // 23 has no enemy type row at all, so the loop covers each stage of the lookup: no row,
  // unreadable text, no first id and no character. The block is hidden at this point and must stay
  // so.
  for (int id : {20, 21, 22, 23}) {
    SCOPED_TRACE(id);
    bus().Invoke(EnemyHPEvent{.hpPerc = 10.0f, .enemyId = id});
    EXPECT_FALSE(hud.enemyBlock->activeSelf());
  }
  EXPECT_TRUE(Logged("Odin: no character 99"));
}

TEST_F(OdinTest, TheAmmunitionFillTakesItsColourFromTheClip) {
  Odin& hud = Hud();
  // With weapon slot 9 the HUD reads clipSize1 and valueAmmo1, the pair set in the loop below.
  player->currentWeaponSlot = 9;
  struct Case {
    int clipSize;
    int clipAmmo;
    engine::Color colour;
    float fill;
  };
  const engine::Color red{224 / 255.0f, 35 / 255.0f, 7 / 255.0f, 1.0f};
  const engine::Color orange{249 / 255.0f, 154 / 255.0f, 3 / 255.0f, 1.0f};
  const engine::Color green{108 / 255.0f, 204 / 255.0f, 90 / 255.0f, 1.0f};
  // Capacity = clip size - 1, shots = clip ammo - 1, percentage = (shots + 1) / capacity.
  for (const Case& c :
       {Case{101, 29, red, 0.29f}, Case{101, 30, orange, 0.30f}, Case{101, 69, orange, 0.69f},
        Case{101, 70, green, 0.70f}, Case{1, 1, green, 1.0f}, Case{0, 0, green, 1.0f}}) {
    SCOPED_TRACE(c.clipAmmo);
    // A clip size of 1 gives capacity 0 and a size of 0 gives -1. Neither may be divided by: the
    // fill must be full and green, and the label must read "0" and not "-1".
    player->clipSize1 = c.clipSize;
    player->valueAmmo1 = c.clipAmmo;
    bus().Invoke(UseWeaponEvent{.status = true});
    const auto* fill = hud.weaponDurabilityFill->GetComponent<engine::Image>();
    EXPECT_EQ(fill->color(), c.colour);
    EXPECT_NEAR(fill->fillAmount(), c.fill, 1e-5f);
    EXPECT_EQ(TextOf(hud.ammoValue), std::to_string(std::max(c.clipSize - 1, 0)));
  }
  // Comes from the case with 70 in the clip: 69 shots of 100. The check for "inf" covers the case
  // with capacity 0.
  EXPECT_TRUE(Logged("WEAPON USING: 69 / 100"));
  EXPECT_FALSE(Logged("inf"));
}

TEST_F(OdinTest, TheAmmunitionBlockFollowsTheGunTypeAndTheClipTextComesBackLater) {
  Item(60, "axe", 8, 1.0f, [](auto& row) { row.gun_type = 2; });
  Item(61, "rifle", 8, 1.0f, [](auto& row) { row.gun_type = 3; });
  Item(62, "knife", 8, 1.0f, [](auto& row) { row.gun_type = 1; });
  Odin& hud = Hud();
  // The weapon in slot 9 is the current one, so Own() below has to put each item there.
  player->currentWeaponSlot = 9;
  // Without a weapon the block stays as it is.
  bus().Invoke(DressingEvent{.status = true});
  EXPECT_TRUE(hud.ammoBlock->activeSelf());
  struct Case {
    int item;
    bool shown;
  };
  // Just gun_type 3 shows the block; 2 and 1 hide it. The rifle stands in the middle, so the block
  // has to change both ways.
  for (const Case& c : {Case{60, false}, Case{61, true}, Case{62, false}}) {
    SCOPED_TRACE(c.item);
    // The inventory is emptied first, so slot 9 holds one weapon and the result cannot come from
    // the item before.
    for (const auto& row : Inventory()) metrics().DeleteRowData(row);
    Own(c.item, "1", 9);
    bus().Invoke(DressingEvent{.status = true});
    EXPECT_EQ(hud.ammoBlock->activeSelf(), c.shown);
  }

  player->clipSize1 = 30;
  player->valueAmmo1 = 1;
  // Two events in a row, then the text is cleared by hand. It stays empty for 119 steps and is
  // back after 121, so the delay is two seconds.
  bus().Invoke(UpdateStatusEvent{.type = "clipChange"});
  bus().Invoke(UpdateStatusEvent{.type = "clipChange"});
  hud.clipValue->GetComponent<engine::TextGraphic>()->SetText("");
  world.Run(119, kFrame);
  EXPECT_EQ(TextOf(hud.clipValue), "");
  world.Run(2, kFrame);
  EXPECT_EQ(TextOf(hud.clipValue), "0");
  // 50 - 1 = 49 would be more than the clip can hold, so the label is capped at the clip size less
  // one: 30 - 1 = 29.
  player->valueAmmo1 = 50;
  hud.setMaxClip();
  EXPECT_EQ(TextOf(hud.clipValue), "29");
}

TEST_F(OdinTest, TheQuickUseButtonsShowAndEatTheBestFoodAndTheWeakestMedicine) {
  Item(70, "soup", 0, 5.7f, [](auto& row) { row.colore_type = Odin::kFood; });
  Item(71, "bread", 0, 5.5f, [](auto& row) { row.colore_type = Odin::kFood; });
  // Slots 0 and 999 are both places from which an item may be used. The rows get their ids in the
  // order they are added, which makes bread row 2 in the check below.
  Own(70, "1", 0);
  Own(71, "3", 999);
  // Stew, with 30, would win easily, so its absence from the button shows that the slot is looked
  // at.
  Own(kSecondFood, "2", 3);  // worn: not a candidate
  Own(kBandage, "1", 0);
  // The weakest medicine is chosen: pills with 10 come before the bandages with 20, although a
  // bandage row stands first.
  const int pills = Own(kSecondBandage, "3", 0);
  Own(kBandage, "1", 999);
  // Registered before Hud(), because the button takes its picture when the HUD starts.
  world.resources().Register("Equipment/bread", engine::Sprite::Create("Equipment/bread", 4, 4));
  Odin& hud = Hud();
  // 5.7 is kept as 5, so 5.5 (greater than 5) takes its place.
  EXPECT_EQ(SpriteOf(hud.foodButton.get()), "Equipment/bread");
  EXPECT_EQ(SpriteOf(hud.healButton.get()), "Equipment/pills");
  // A button with an item on it is drawn at 1.3; an empty one goes back to 1.0.
  EXPECT_FLOAT_EQ(hud.foodButton->transform()->localScale().x, 1.3f);

  player->food = 10.0f;
  player->health = 50.0f;
  // Bread is worth 5.5 but adds 5, the whole part: 10 + 5 = 15. The count goes from 3 to 2.
  Tap(kFoodAt);
  EXPECT_FLOAT_EQ(player->food, 15.0f);
  EXPECT_EQ(InventoryRow(2)->count, "2");
  Tap(kHealAt);
  EXPECT_FLOAT_EQ(player->health, 60.0f);
  EXPECT_EQ(InventoryRow(pills)->count, "2");
  // Two more taps use up the last two pills, and the row is removed instead of being kept with
  // count 0.
  Tap(kHealAt);
  Tap(kHealAt);
  EXPECT_EQ(InventoryRow(pills), nullptr);
  // Now the two bandages (20 and 20): the first stays chosen.
  EXPECT_EQ(SpriteOf(hud.healButton.get()), "Equipment/bandage");
  // Each bandage row has count 1, so two taps empty both and the button falls back to its empty
  // picture.
  Tap(kHealAt);
  Tap(kHealAt);
  EXPECT_EQ(SpriteOf(hud.healButton.get()), "other/empty-heal");
  EXPECT_FLOAT_EQ(hud.healButton->transform()->localScale().x, 1.0f);
  // Nothing of that kind: nothing happens.
  const float health = player->health;
  Tap(kHealAt);
  EXPECT_EQ(player->health, health);
}

TEST_F(OdinTest, AFoodPressWritesTheCountWithAPointUnderACommaLocale) {
  Own(kFood, "2.5", 0);
  Hud();
  // Set after Hud(), so the press alone runs under the comma. std::locale owns the facet made with
  // new and deletes it. The former locale is restored before the checks, since it is global and
  // would reach other tests.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  Tap(kFoodAt);
  std::locale::global(before);
  // 2.5 less one is written as "1.5"; a comma here would mean the number was printed through the
  // global locale.
  EXPECT_EQ(Inventory().front()->count, "1.5");
  // The inventory must be announced at least twice for the one press.
  EXPECT_GE(recorder->Count("ConsumeItem"), 2);
}

TEST_F(OdinTest, AtMostTwoInfoLinesStayEvenWithinOneFrame) {
  Odin& hud = Hud();
  // "targets/gate" is a registered sprite and "none" is not; both lines must be accepted.
  bus().Invoke(InfoShowEvent{.image = "targets/gate", .text = "one", .duration = 10.0f});
  bus().Invoke(InfoShowEvent{.image = "none", .text = "two", .duration = 10.0f});
  world.Frames(1);
  // The limit has to hold while two lines are added before the next frame. Counting objects whose
  // destruction is still pending would go wrong here, so the newest two, in order, are what
  // counts.
  bus().Invoke(InfoShowEvent{.text = "three", .duration = 10.0f});
  bus().Invoke(InfoShowEvent{.text = "four", .duration = 10.0f});
  world.Frames(1);
  std::vector<std::string> texts;
  for (engine::Transform* line : hud.infoBlock->transform()->children())
    texts.push_back(TextOf(line->gameObject()->GetComponent<InfoItem>()->infoText));
  EXPECT_EQ(texts, (std::vector<std::string>{"three", "four"}));
  const auto* item =
      hud.infoBlock->transform()->GetChild(0)->gameObject()->GetComponent<InfoItem>();
  // The duration of the event becomes the line's life time, and ten seconds are long enough that
  // no line ends by itself during the test.
  EXPECT_FLOAT_EQ(item->lifeTime, 10.0f);
  // The line keeps scale 1 under its parent.
  EXPECT_EQ(hud.infoBlock->transform()->GetChild(0)->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(OdinTest, PrizesAndTheRaidsEnd) {
  Item(9, "plank", 0);
  Hud();
  recorder->Clear();
  // The balance is read before the events, so the checks hold whatever the player starts with.
  const double money = Variable("wood_rubles");
  // Unlocked announces the prize without paying it; the money must not move until Received comes.
  bus().Invoke(
      PrizeEvent{.phase = PrizeEvent::Phase::Unlocked,
                 .prizes = {Prize{.prizeType = Prize::PrizeType::Money, .prizeNumber = 50}}});
  EXPECT_EQ(Variable("wood_rubles"), money);
  const int exp = player->exp;
  // Three kinds in one event: the item goes to the end of the inventory, 50 to the money and 10 to
  // the experience.
  bus().Invoke(PrizeEvent{
      .phase = PrizeEvent::Phase::Received,
      .prizes = {Prize{.prizeType = Prize::PrizeType::Eqp, .prizeID = 9, .prizeNumber = 1},
                 Prize{.prizeType = Prize::PrizeType::Money, .prizeNumber = 50},
                 Prize{.prizeType = Prize::PrizeType::Xp, .prizeNumber = 10}}});
  EXPECT_EQ(Variable("wood_rubles"), money + 50);
  EXPECT_EQ(player->exp, exp + 10);
  EXPECT_EQ(Inventory().back()->item_id, 9);
  EXPECT_EQ(Inventory().back()->count, "1");
  // After the player state's own announcements, the HUD's three, once.
  ASSERT_GE(recorder->journal.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(recorder->journal.end() - 3, recorder->journal.end()),
            (std::vector<std::string>{"Inventory", "Profile", "Balance"}));
  // One announcement for the whole event, not one for each prize.
  EXPECT_EQ(recorder->Count("Inventory"), 1);

  // "RaidEndedClose": one energy point; the upgrade popup from level 2 with
  // 100 money on, until item 188 is researched.
  std::vector<int> requested;
  struct Popups : engine::Behaviour {
    std::vector<int>* seen = nullptr;
    // Records just requests, so a popup shown or closed for another reason does not count.
    void On(PopupEvent& ev) {
      if (ev.action == PopupEvent::Actions::Request) seen->push_back(ev.popupID);
    }
  };
  SetVariable("main_scenario_id", 1);
  auto* popups = world.CreateObject("Popups")->AddComponent<Popups>();
  popups->seen = &requested;
  bus().AddListener(popups, &Popups::On);
  struct Case {
    int exp;
    double money;
    bool unlocked;
    bool asked;
  };
  // Experience 0 fails by level, 99 money fails by one, and 150 with 150 passes. The researched
  // case must stay last: its unlock row remains in the store and would silence the cases after it.
  for (const Case& c : {Case{0, 150, false, false}, Case{150, 150, false, true},
                        Case{150, 99, false, false}, Case{150, 150, true, false}}) {
    SCOPED_TRACE(c.exp + c.money);
    requested.clear();
    player->exp = c.exp;
    SetVariable("wood_rubles", c.money);
    if (c.unlocked) {
      auto unlock = startup_test::Row<MetricsTypes::EquipmentUnlock>();
      unlock->item_id = 188;
      metrics().AddRowData(unlock);
    }
    // Read anew for each case, because each raid end takes one point and the cases run on the same
    // player.
    const int energy = player->energy;
    bus().Invoke(UpdateStatusEvent{.type = "RaidEndedClose"});
    EXPECT_EQ(player->energy, energy - 1);
    EXPECT_EQ(requested, c.asked ? std::vector<int>{24} : std::vector<int>{});
  }
}

TEST_F(OdinTest, TheFingerPointsAtTheUpgradeButtonAfterPopupTwentyFour) {
  Odin& hud = Hud();
  // A neighbouring id first: closing popup 23 must not bring the finger out.
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 23});
  EXPECT_FALSE(hud.fingerObj->activeSelf());
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 24});
  ASSERT_TRUE(hud.fingerObj->activeSelf());
  // The finger starts in the lower right corner, half of 1080 by 1920 from the middle.
  EXPECT_EQ(hud.fingerObj->transform()->localPosition(), (engine::Vector3{540.0f, -960.0f, 0.0f}));
  auto* mover = hud.fingerObj->GetComponent<SimpleObjectMove>();
  EXPECT_EQ(mover->targetLocalX, -420);
  EXPECT_EQ(mover->targetLocalY, -400);
  EXPECT_FLOAT_EQ(mover->smoothTime, 0.5f);
  auto* animator = hud.fingerObj->GetComponent<engine::Animator>();
  // The tap animation is held while the finger travels.
  EXPECT_TRUE(animator->playbackStopped());
  world.Run(30, kFrame);
  EXPECT_LT(hud.fingerObj->transform()->localPosition().x, 540.0f);
  // 30 + 152 = 182 steps, just over three seconds, after which the animation may play. The state
  // is checked one frame later, when the animator has taken it over.
  world.Run(152, kFrame);
  EXPECT_FALSE(animator->playbackStopped());
  world.Frames(1, kFrame);
  EXPECT_TRUE(animator->IsInState(Odin::kFingerState));
  world.Run(60, kFrame);
  EXPECT_FALSE(hud.fingerObj->activeSelf());
  EXPECT_TRUE(animator->playbackStopped());
  // Back at the corner, so that the next showing starts from the same place.
  EXPECT_EQ(hud.fingerObj->transform()->localPosition(), (engine::Vector3{540.0f, -960.0f, 0.0f}));
}

TEST_F(OdinTest, TheWindowButtonsAskTheRouter) {
  Odin& hud = Hud();
  hud.showProductionWindow();
  hud.showShoppingWindow();
  hud.showResearchWindow();
  hud.showSettingsWindow();
  hud.showGameOverWindow();
  // On a raid the research window is not asked for: the list below has "research" once although
  // the call was made twice.
  G::O->Variables->playerOnRaid = true;
  hud.showResearchWindow();
  EXPECT_EQ(router->asked, (std::vector<std::string>{"production 0 1", "shop 1 1", "research",
                                                     "settings", "game over"}));
  // Without a router the settings and money calls must pass quietly.
  world.DestroyImmediate(router->gameObject());
  hud.showSettingsWindow();
  hud.moneyBarClick();
  EXPECT_FALSE(Logged("no-money"));
}

TEST_F(OdinTest, TheGoldBlockShowsOnceGoldIsUnlocked) {
  Odin& hud = Hud();
  EXPECT_FALSE(hud.goldBlock->activeSelf());
  // Changes the block of the HUD that is already there, without a variable being set.
  HudGoldBlock::SwitchOn(world);
  EXPECT_TRUE(hud.goldBlock->activeSelf());
  SetVariable("gold_unlocked", 1.0);
  // The layer is destroyed before a second HUD is built, so there is one "GUI Layer". The new HUD
  // finds the variable at its start and shows the block without SwitchOn.
  world.DestroyImmediate(layer);
  EXPECT_TRUE(Hud().goldBlock->activeSelf());
}

// ---- minimap

TEST_F(OdinTest, PinsArePlacedAroundTheArrowByTheirOffsets) {
  struct Case {
    const char* what;
    engine::Vector3 at;  // from the player
    int targetType;
    float scale;
    bool shown;
    engine::Vector2 offset;  // the pin from the arrow
  };
  // One world unit is 35.7 on the minimap, and a pin is held at 5.8 units on each axis by itself,
  // so m = 207.06. Both axes are reversed: +x goes left and +z goes down. For {10, 0, 3}, x is cut
  // to 5.8 and 3 stays, which gives -207.06 and -107.1.
  const float m = 5.8f * 35.7f;
  for (const Case& c : {
           // Hidden pins are parked 18 units out, at 642.6, on the axis that was too far. Types 11
           // and 12 stay on the rim even at 40, while 999 and 33 are hidden. At scale 0.5 the
           // factor halves too: 2 * 35.7 * 0.5 = 35.7.
           Case{"10 / 3 on the rim", {10, 0, 3}, 0, 1.0f, true, {-m, -3 * 35.7f}},
           Case{"16 hidden", {16, 0, 0}, 0, 1.0f, false, {-18 * 35.7f, 0}},
           Case{"15 hidden", {0, 0, -15}, 0, 1.0f, false, {0, 18 * 35.7f}},
           Case{"type 11 at 40", {40, 0, -40}, 11, 1.0f, true, {-m, m}},
           Case{"type 12 at 40", {-40, 0, 0}, 12, 1.0f, true, {m, 0}},
           Case{"building at 40", {40, 0, 0}, 999, 1.0f, false, {-18 * 35.7f, 0}},
           Case{"type 33 at 40", {0, 0, 40}, 33, 1.0f, false, {0, -18 * 35.7f}},
           Case{"GUI scale 0.5", {2, 0, 2}, 0, 0.5f, true, {-35.7f, -35.7f}},
       }) {
    SCOPED_TRACE(c.what);
    // The HUD finds its parts by name, so the objects of the previous case must go before new ones
    // are made. In the first case the pointers are null. The player's body is removed with its
    // root.
    if (layer) world.DestroyImmediate(layer);
    if (playerBody) world.DestroyImmediate(playerBody->transform()->root()->gameObject());
    if (router) world.DestroyImmediate(router->gameObject());
    Odin& hud = Hud(c.scale);
    playerBody->transform()->SetPosition({3.0f, 0.0f, -2.0f});
    engine::GameObject* thing = world.CreateObject("Thing");
    thing->SetTag("Pinned");
    // The player stands off the origin and the thing is 5 higher: just the difference in x and z
    // may count.
    thing->transform()->SetPosition(engine::Vector3{3.0f, 5.0f, -2.0f} + c.at);
    thing->AddComponent<PinDataStore>()->targetType = c.targetType;
    GameStart();
    engine::GameObject* pin = PinOf(thing);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(SpriteOf(pin), "targets/pin4");
    EXPECT_EQ(pin->parent()->name(), "Enemy Dots");
    // The game start makes the pin, and the next frame puts it in place and shows or hides it.
    world.Frames(1, kFrame);
    EXPECT_EQ(pin->activeSelf(), c.shown);
    const engine::Vector3 from = pin->transform()->position() - Arrow();
    EXPECT_NEAR(from.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(from.y, c.offset.y, 1e-3f);
    EXPECT_EQ(SpriteOf(pin), "targets/pin4");
    world.DestroyImmediate(thing);
    // The pin goes with its object at once: it is either dead already or marked for destruction.
    // The list entry leaves in the following frame.
    EXPECT_FALSE(pin->alive() && !world.IsDestroyPending(pin));
    world.Frames(1, kFrame);
    EXPECT_TRUE(hud.PinnedItems.empty());
  }
}

TEST_F(OdinTest, PinsFollowTheArrowWhateverTheirParent) {
  Hud();
  playerBody->transform()->SetPosition({1.0f, 0.0f, 1.0f});
  std::vector<CharacterManager*> enemies;
  // The player is at {1, 0, 1} and the enemies at x = 1, 2 and 3 with z = 2, so enemy i belongs at
  // -35.7 * i across and -35.7 down from the arrow.
  for (int i = 0; i < 3; ++i)
    enemies.push_back(MakeEnemy("Zombie" + std::to_string(i), {1.0f + i, 0.0f, 2.0f}));
  world.Frames(1);
  GameStart();
  // One pin at the top level and one under a moved, turned and scaled frame,
  // between two pins under "Enemy Dots".
  PinOf(enemies[0]->gameObject())->transform()->SetParent(nullptr);
  // The frame is moved, turned by 90 degrees and doubled in size, so writing the offset as a local
  // position would land elsewhere. The pins have to be set in world coordinates.
  engine::GameObject* frame = world.CreateObject("Frame");
  frame->transform()->SetPosition({300.0f, -40.0f, 0.0f});
  frame->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
  frame->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  PinOf(enemies[1]->gameObject())->transform()->SetParent(frame->transform());
  // Two places for the minimap, one with a negative x, show that the pins are placed from the
  // arrow's position of the current frame.
  for (const engine::Vector3& minimapAt :
       {engine::Vector3{800, 1200, 0}, engine::Vector3{-60, 75, 0}}) {
    SCOPED_TRACE(minimapAt.x);
    world.Find("Minimap")->transform()->SetPosition(minimapAt);
    world.Frames(1, kFrame);
    for (int i = 0; i < 3; ++i) {
      const engine::Vector3 from =
          PinOf(enemies[i]->gameObject())->transform()->position() - Arrow();
      EXPECT_NEAR(from.x, -i * 35.7f, 1e-3f);
      EXPECT_NEAR(from.y, -35.7f, 1e-3f);
    }
  }
}

TEST_F(OdinTest, TheRebuildTakesTheStoresOfActiveObjectsInSceneOrder) {
  Hud();
  const auto loot = [&](const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = world.CreateObject(name, parent);
    go->AddComponent<PinDataStore>()->pinType = "pin5";
    return go;
  };
  engine::GameObject* first = loot("First");
  engine::GameObject* hidden = loot("Hidden");
  hidden->SetActive(false);
  engine::GameObject* last = loot("Last");
  // Made after "Last", yet expected before it: the order is that of the scene tree, parent,
  // children, next sibling, and not that of creation.
  engine::GameObject* child = loot("Child", first);
  // Active itself, but under an inactive parent, so it must be left out too.
  loot("UnderHidden", hidden);
  // A second store on the same object: stores are listed, not objects, so "Last" appears twice.
  last->AddComponent<PinDataStore>();
  world.Frames(1);
  GameStart();
  std::vector<std::string> listed;
  for (const auto& store : odin->LootItems) listed.push_back(store->gameObject()->name());
  EXPECT_EQ(listed, (std::vector<std::string>{"First", "Child", "Last", "Last"}));
  for (engine::GameObject* go : {first, child, last}) EXPECT_NE(PinOf(go), nullptr) << go->name();
  EXPECT_EQ(PinOf(hidden), nullptr);
}

TEST_F(OdinTest, APinHidesFarAwayAndComesBackOnTheRim) {
  Hud();
  CharacterManager* zombie = MakeEnemy("Zombie", {0, 0, 0});
  world.Frames(1);
  GameStart();
  engine::GameObject* pin = PinOf(zombie->gameObject());
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(SpriteOf(pin), "targets/pin_zombie");
  struct Step {
    float x;
    bool shown;
  };
  // The limit is 15 and belongs to the hidden side: 14 is shown again. The same pin object is
  // switched on and off, not made anew.
  for (const Step& s : {Step{10, true}, Step{16, false}, Step{15, false}, Step{14, true}}) {
    SCOPED_TRACE(s.x);
    zombie->transform()->SetPosition({s.x, 0, 0});
    world.Frames(1, kFrame);
    EXPECT_EQ(pin->activeSelf(), s.shown);
  }
  // The arrow turns against the player's heading.
  playerBody->transform()->SetLocalEulerAngles({0, 30, 0});
  world.Frames(1, kFrame);
  // A heading of 30 gives 180 - 30 = 150 for the arrow.
  EXPECT_NEAR(world.Find(Odin::kPlayerArrow)->transform()->eulerAngles().z, 150.0f, 1e-3f);
}

TEST_F(OdinTest, TheRebuildDropsThePinsOfInactiveEnemiesAndTheFrameStepBringsThemBackAsEnemy) {
  Hud();
  // Four enemies for four ways to a sprite: a known type gives its own icon, a chest goes by its
  // character's picture, and type 0 as well as type 55, which has no row, fall back to
  // "targets/pin5".
  CharacterManager* zombie = MakeEnemy("Zombie", {1, 0, 1});
  CharacterManager* chest = MakeEnemy("Chest", {2, 0, 1}, kChestCharacter, true);
  CharacterManager* nobody = MakeEnemy("Nobody", {3, 0, 1}, 0);
  CharacterManager* unknown = MakeEnemy("Unknown", {3, 0, 2}, 55);
  world.Frames(1);
  GameStart();
  EXPECT_EQ(SpriteOf(PinOf(chest->gameObject())), "targets/chest");
  EXPECT_EQ(SpriteOf(PinOf(nobody->gameObject())), "targets/pin5");
  // Both rebuilds of the game start name it, the second over its pin.
  EXPECT_EQ(world.log().Count("ENEMY OBJECT ID = 0 : Nobody"), 2u);
  EXPECT_EQ(SpriteOf(PinOf(unknown->gameObject())), "targets/pin5");

  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> old = PinOf(zombie->gameObject());
  zombie->isActive = false;
  odin->UpdatePinnedObjects();
  // The rebuild drops the pin, and the frame lets the pending destruction take place before the
  // check.
  world.Frames(1, kFrame);
  EXPECT_FALSE(old);
  EXPECT_EQ(PinOf(zombie->gameObject()), nullptr);
  // No rebuild is called here: the frame step makes the pin by itself, and with the general
  // "targets/Enemy" picture instead of the type's "targets/pin_zombie".
  zombie->isActive = true;
  world.Frames(1, kFrame);
  ASSERT_NE(PinOf(zombie->gameObject()), nullptr);
  EXPECT_EQ(SpriteOf(PinOf(zombie->gameObject())), "targets/Enemy");

  // A destroyed enemy leaves the list; its store takes its pin along.
  engine::Ref<engine::GameObject> chestPin = PinOf(chest->gameObject());
  world.Destroy(chest->gameObject());
  world.Frames(2, kFrame);
  EXPECT_FALSE(chestPin);
  // Four enemies less the destroyed chest. Inactive or unknown enemies stay in the list, so just
  // destruction shortens it.
  EXPECT_EQ(odin->EnemyItems.size(), 3u);
}

TEST_F(OdinTest, WaypointPinsShowTasksAndBuildings) {
  // Tasks 11 and 12 belong to zones 3 and 4. Tasks 13 and 14 both end in zone 5 but must not show:
  // one is in another location, the other has no icon, which leaves that waypoint to its building.
  Target(11, 11, "gate", 3);
  Target(12, 33, "plank", 4);
  Target(13, 12, "gate", 5, "Elsewhere");
  Target(14, 12, "", 5);
  OpenTask(11);
  OpenTask(12, "trader");
  OpenTask(13);
  OpenTask(14);
  auto building = startup_test::Row<DictTypes::Buildings>(1);
  building->icon = "workshop";
  building->waypoint_id = 5;
  dictionary().AddRowData(building);
  auto later = startup_test::Row<DictTypes::Buildings>(2);
  later->icon = "shop";
  later->waypoint_id = 3;
  // Needs main scenario 2. The variable is set to 1.9 below, which must not be rounded up to reach
  // it.
  later->min_main_scenario = 2;
  dictionary().AddRowData(later);
  auto second = startup_test::Row<DictTypes::Buildings>(3);
  second->icon = "campfire";
  // The same waypoint as the workshop; the earlier building is the one that shows.
  second->waypoint_id = 5;
  dictionary().AddRowData(second);
  SetVariable("main_scenario_id", 1.9);

  Hud();
  engine::GameObject* three = MakeWaypoint(3, {1, 0, 1});
  // Named Waypoint6 but with zone point 4, so it has to be found through the zone point and not
  // through its name.
  engine::GameObject* four = MakeWaypoint(6, {2, 0, 1}, 4);
  engine::GameObject* five = MakeWaypoint(5, {3, 0, 1});
  // An old entry that must be overwritten by the building's icon.
  five->AddComponent<PinDataStore>()->pinType = "old";
  engine::GameObject* seven = MakeWaypoint(7, {3, 0, 1});
  world.Frames(1);
  // Fills the stores and makes no pins yet; the pins follow at the game start.
  factory->updateTargetPins();
  const auto pinOf = [](engine::GameObject* go) {
    const auto* store = go->GetComponent<PinDataStore>();
    return store ? store->pinType + " " + std::to_string(store->targetType) : std::string("none");
  };
  EXPECT_EQ(pinOf(three), "gate 11");
  // Type 33 shows the person and not the task's own icon "plank". Buildings get type 999, and a
  // waypoint with nothing to show gets no store at all.
  EXPECT_EQ(pinOf(four), "trader 33");
  EXPECT_EQ(pinOf(five), "workshop 999");
  EXPECT_EQ(pinOf(seven), "none");

  // A game start places them; the next draw clears the old pins first.
  GameStart();
  engine::Ref<engine::GameObject> pin = PinOf(three);
  ASSERT_TRUE(pin);
  // Row 1 is the first task opened above, task 11. With it gone, the completed event triggers a
  // new draw.
  metrics().DeleteRowData<MetricsTypes::Targets>(1);
  bus().Invoke(TargetEvent{.status = TargetEvent::Status::Completed});
  world.Frames(1, kFrame);
  EXPECT_FALSE(pin);
  // Clearing empties pinType but leaves targetType at 11. The empty type is what keeps a pin from
  // being made again.
  EXPECT_EQ(pinOf(three), " 11");
  EXPECT_EQ(PinOf(three), nullptr);
}

TEST_F(OdinTest, HooksSendTheStatsAndAskForAdverts) {
  // Added before Hud(), because the HUD reads the advert rows into its two lists at the start.
  auto ad = startup_test::Row<DictTypes::AdEvents>(1);
  ad->main_scenario_id = 2;
  ad->popup_id = 3;
  dictionary().AddRowData(ad);
  Odin& hud = Hud();
  EXPECT_EQ(hud.adScenario, std::vector<int>{2});
  EXPECT_EQ(hud.adPopup, std::vector<int>{3});
  auto* ads = world.CreateObject("PromovaAgent")->AddComponent<PromovaAgent>();
  G::O->PromovaAgent = ads;
  const auto asked = [&] { return ads->interstitialRequests; };
  // Two of the four events ask: the end of scenario 2 and the closing of popup 3. Scenario 1 is
  // not listed, and Show is the wrong action for a listed popup.
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Ended, .scenarioID = 2});
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Ended, .scenarioID = 1});
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Close, .popupID = 3});
  bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Show, .popupID = 3});
  EXPECT_EQ(asked(), 2);
}

// Notes the scenes it is asked for.
class NotingLoader : public engine::Behaviour, public SceneLoading {
 public:
  std::vector<std::string> asked;
  void Load(const std::string& sceneName) override { asked.push_back(sceneName); }
};

TEST_F(OdinTest, AMainScenarioSendsTheStatsAndTheLastOneMovesOnToContinueGame) {
  testnet::LoopbackServer server;
  // Atomic, because the server's handler counts from its own thread while the test reads.
  std::atomic<int> received{0};
  server.server().Post("/Zavek/stats.php", [&](const httplib::Request&, httplib::Response& res) {
    ++received;
    res.set_content(R"({"result":1,"data":""})", "application/json");
  });
  server.Start();
  Hud();
  // Pointed at the local server after Hud() has started the player state and before the first
  // scenario event, so the posts counted here come from the events below.
  G::O->HTTPClient->host = server.Base() + "Zavek/";
  G::O->Settings->lastMainScenario = 5;
  auto* loader = world.CreateObject("SceneLoader")->AddComponent<NotingLoader>();
  // Waits for the number of logged replies and gives up after 400 rounds of at most 25 ms, about
  // ten seconds. A frame is needed in each round, so that the world can take in a reply.
  const auto wait = [&](int count) {
    auto& http = world.GetService<engine::HttpService>();
    for (int i = 0; i < 400 && world.log().Count("STATS SENT: ") < static_cast<std::size_t>(count);
         ++i) {
      http.WaitForReply(std::chrono::milliseconds(25));
      world.Frames(1);
    }
  };
  // Three events of which one post must come: an extra scenario and an ended one send nothing, and
  // the main scenario that begins does.
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began,
                             .scenarioID = 4,
                             .scenarioType = ScenarioEvent::ScenarioType::Extra});
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Ended, .scenarioID = 5});
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began, .scenarioID = 4});
  // Number 5 is the last main scenario, but it has just ended and not begun, so the game must not
  // move on yet.
  EXPECT_TRUE(loader->asked.empty());
  wait(2);
  // The wait goes by log lines and this check by posts that reached the server; the two counts are
  // one apart here and again at the end.
  EXPECT_EQ(received.load(), 1);
  // Now the last one begins: the scene is asked for at once, during the call, and the stats are
  // still sent, which makes the second post.
  bus().Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began, .scenarioID = 5});
  EXPECT_EQ(loader->asked, std::vector<std::string>{"ContinueGame"});
  wait(3);
  EXPECT_EQ(received.load(), 2);
}

}  // namespace
