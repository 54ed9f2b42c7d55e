// The profile panel drawn from the player state: bars, numbers, cells, the
// air bar of the worn mask, the radiation warning, the flashes; and the
// health in percent the player's body hands it.

#include "game/hud/PlayerStatusGUI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/events/EventsServer.h"
#include "support/PlayerDataWorld.h"

namespace {

// Draws a profile panel from a prepared player state and checks the texts, positions, sprites and
// colours that come out. The fixture builds the panel by hand and runs one frame, so the first
// drawing is already done when a test gets it. A case therefore sets up its inventory, player and
// scene before asking for the panel. Later changes to the player show up only after an event is
// sent or the panel is called directly.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMask = 3;

// Extends the shared player world with a mask item, the two cell sprites and two empty scenes. The
// sprites are registered under the panel's own constants, so a drawn cell can be recognised by its
// sprite name.
class PlayerStatusGUITest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Item(kMask, "gas_mask", 3);
    for (const char* sprite : {PlayerStatusGUI::kCellFull, PlayerStatusGUI::kCellEmpty})
      world.resources().Register(sprite, engine::Sprite::Create(sprite, 8, 8));
    world.scenes().Register("Street", [](engine::World&, engine::Scene&) {});
    world.scenes().Register("Base", [](engine::World&, engine::Scene&) {});
  }

  // A panel with every part, its numbers rich or plain texts, `cells` energy cells.
  PlayerStatusGUI& Panel(bool richNumbers = true, int cells = PlayerStatusGUI::kCells) {
    engine::GameObject* profile = world.CreateObject("Profile");
    auto* panel = profile->AddComponent<PlayerStatusGUI>();
    const auto part = [&](const char* name) { return world.CreateObject(name, profile); };
    const auto number = [&](const char* name) {
      engine::GameObject* go = part(name);
      if (richNumbers)
        go->AddComponent<engine::RichText>();
      else
        go->AddComponent<engine::Text>();
      return go;
    };
    panel->expText = part("Exp");
    panel->expText->AddComponent<engine::RichText>();
    panel->levelText = part("Level");
    panel->levelText->AddComponent<engine::RichText>();
    panel->oxyBar = part("OxyBar");
    // A height other than zero lets a test see that drawing the air bar moves it along x only.
    panel->oxyBar->transform()->SetLocalPosition({0.0f, 7.0f, 0.0f});
    panel->oxyBarMask = part("OxyBarMask");
    panel->foodBar = part("FoodBar");
    panel->foodBar->AddComponent<engine::Image>();
    panel->healthBar = part("HealthBar");
    panel->healthBar->AddComponent<engine::Image>();
    panel->foodValue = number("FoodValue");
    panel->healthValue = number("HealthValue");
    panel->radIcon = part("RadIcon");
    panel->enCellParent = part("Cells");
    for (int i = 0; i < cells; ++i)
      world.CreateObject("Cell", panel->enCellParent.get())->AddComponent<engine::Image>();
    world.Frames(1);
    return *panel;
  }
  // Reads through the common text base, so the same call serves rich and plain numbers. The holder
  // must carry one of the two.
  static std::string TextOf(const engine::Ref<engine::GameObject>& holder) {
    return holder->GetComponent<engine::TextGraphic>()->text();
  }
  static float X(const engine::Ref<engine::GameObject>& holder) {
    return holder->transform()->localPosition().x;
  }
  // Counts by sprite name; a cell with no sprite yet counts as not full. Each child must carry an
  // image.
  int FullCells(PlayerStatusGUI& panel) {
    int full = 0;
    for (std::size_t i = 0; i < panel.enCellParent->childCount(); ++i) {
      const auto& sprite = panel.enCellParent->GetChild(i)->GetComponent<engine::Image>()->sprite();
      full += sprite && sprite->name() == PlayerStatusGUI::kCellFull ? 1 : 0;
    }
    return full;
  }
  // The scene is added beside those already loaded and then made active.
  void Enter(const char* scene) {
    world.scenes().SetActiveScene(world.scenes().LoadScene(scene, engine::LoadMode::Additive));
  }
};

// Health and food bars sit at share * 442 - 436: 50 of 100 gives 221 - 436 = -215, full gives 6,
// empty -436. The air bar sits at share * 296 - 298, with the mask's value times 100 as the air.
// For 1.3 that is 130 of a limit of 200, so 192.4 - 298 = -105.6. Without a mask the bar is empty
// and the limit stays 100, while a spent mask brings the limit to 0.
TEST_F(PlayerStatusGUITest, TheProfileAsDrawn) {
  const struct {
    const char* name;
    float health, healthMax, food, foodMax;
    int energy;
    std::optional<std::string> mask;
    // Chooses the rounding as well as the component: 37.2 reads 38 on rich text, which rounds up,
    // and 37 on plain text, which rounds to the nearest.
    bool richNumbers;
    int cells;
    // Expected:
    std::string healthText, foodText;
    float healthX, foodX, airX, airLimit;
    // These differ when the panel has few cells: with 5 cells and energy 9, five are full and the
    // energy stays 9. Energy 15 is cut to 13 in the player state itself, not just in the drawing.
    int fullCells, energyAfter;
  } cases[] = {
      {"full", 100, 100, 50, 100, 5, std::nullopt, true, 13, "100", "50", 6, -215, -298, 100, 5, 5},
      {"energy 15 is 13", 100, 100, 100, 100, 15, std::nullopt, true, 13, "100", "100", 6, 6, -298,
       100, 13, 13},
      {"half a mask", 100, 100, 100, 100, 0, "0.5", true, 13, "100", "100", 6, 6, -150, 100, 0, 0},
      {"a spent mask", 100, 100, 100, 100, 0, "0", true, 13, "100", "100", 6, 6, -298, 0, 0, 0},
      {"a worn mask of 1.3", 100, 100, 100, 100, 0, "1.3", true, 13, "100", "100", 6, 6,
       130.0f / 200.0f * 296 - 298, 200, 0, 0},
      {"37.2 rich", 37.2f, 100, 100, 100, 0, std::nullopt, true, 13, "38", "100",
       37.2f / 100 * 442 - 436, 6, -298, 100, 0, 0},
      {"37.2 plain", 37.2f, 100, 100, 100, 0, std::nullopt, false, 13, "37", "100",
       37.2f / 100 * 442 - 436, 6, -298, 100, 0, 0},
      {"halves to even on plain", 37.5f, 100, 36.5f, 100, 0, std::nullopt, false, 13, "38", "36",
       37.5f / 100 * 442 - 436, 36.5f / 100 * 442 - 436, -298, 100, 0, 0},
      {"no maxima", 20, 0, 20, 0, 0, std::nullopt, true, 13, "20", "20", -436, -436, -298, 100, 0,
       0},
      {"fewer cells", 100, 100, 100, 100, 9, std::nullopt, true, 5, "100", "100", 6, 6, -298, 100,
       5, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the mask of the previous case, which would otherwise still feed the air bar.
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    if (c.mask) Own(kMask, *c.mask, 3);
    PlayerData& p = StartPlayer();
    p.health = c.health;
    p.healthMax = c.healthMax;
    p.food = c.food;
    p.foodMax = c.foodMax;
    p.energy = c.energy;
    PlayerStatusGUI& panel = Panel(c.richNumbers, c.cells);
    EXPECT_EQ(TextOf(panel.healthValue), c.healthText);
    EXPECT_EQ(TextOf(panel.foodValue), c.foodText);
    EXPECT_NEAR(X(panel.healthBar), c.healthX, 1e-3);
    EXPECT_NEAR(X(panel.foodBar), c.foodX, 1e-3);
    EXPECT_NEAR(panel.healthBar->transform()->localPosition().y, 30.6f, 1e-4);
    EXPECT_NEAR(panel.foodBar->transform()->localPosition().y, -29.7f, 1e-4);
    EXPECT_NEAR(X(panel.oxyBar), c.airX, 1e-3);
    EXPECT_EQ(panel.oxyBar->transform()->localPosition().y, 7.0f);
    EXPECT_EQ(panel.airLimit, c.airLimit);
    EXPECT_EQ(FullCells(panel), c.fullCells);
    EXPECT_EQ(p.energy, c.energyAfter);
    EXPECT_EQ(TextOf(panel.levelText),
              "<color=#FF9900>" + std::to_string(p.level) + "</color> lvl");
    EXPECT_EQ(TextOf(panel.expText),
              "<color=#E1B155>" + std::to_string(p.exp) + "</color>/" + std::to_string(p.expMax));
    world.DestroyImmediate(panel.gameObject());
  }
}

// The percentage is rounded to the nearest here even on rich text, unlike the profile redraw,
// which rounds up. The bar uses the unrounded value: 99.6 reads 100%, yet the bar stands at 4.232,
// short of the full 6.
TEST_F(PlayerStatusGUITest, TheHealthInPercentRoundsHalvesToEven) {
  StartPlayer();
  PlayerStatusGUI& panel = Panel(true);
  const struct {
    float percent;
    const char* text;
  } cases[] = {{72.5f, "72%"}, {73.5f, "74%"}, {0.0f, "0%"}, {99.6f, "100%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    panel.setHP(c.percent);
    EXPECT_EQ(TextOf(panel.healthValue), c.text);
    EXPECT_NEAR(X(panel.healthBar), c.percent / 100 * 442 - 436, 1e-3);
  }
}

// The last case has no mask either, so only the active scene can hide the icon there.
TEST_F(PlayerStatusGUITest, TheRadiationWarningShowsInTheStreetWithoutAMask) {
  const struct {
    const char* scene;
    bool mask;
    bool shown;
  } cases[] = {{"Street", false, true}, {"Street", true, false}, {"Base", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.mask ? " with a mask" : ""));
    for (const auto& row : Inventory()) metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    if (c.mask) Own(kMask, "1", 3);
    StartPlayer();
    // Must come before the panel is built, since the icon is set in the panel's first frame.
    Enter(c.scene);
    PlayerStatusGUI& panel = Panel();
    EXPECT_EQ(panel.radIcon->activeSelf(), c.shown);
    world.DestroyImmediate(panel.gameObject());
  }
}

TEST_F(PlayerStatusGUITest, ProfileRedrawsAndChangedBarsFlashForATenthOfASecond) {
  PlayerData& p = StartPlayer();
  PlayerStatusGUI& panel = Panel();
  auto* health = panel.healthBar->GetComponent<engine::Image>();
  auto* food = panel.foodBar->GetComponent<engine::Image>();
  const engine::Color flash{1.0f, 1.0f, 1.0f, 200.0f / 255.0f};
  // The first redraw flashes both: the remembered values start at 0.
  EXPECT_EQ(health->color(), flash);
  EXPECT_EQ(food->color(), flash);
  // Seven frames last about 0.117 s, just past the tenth of a second; the five frames used further
  // down last about 0.083 s and stay inside it.
  world.Run(7, kFrame);
  EXPECT_EQ(health->color(), engine::Color::White());
  EXPECT_EQ(food->color(), engine::Color::White());

  p.health = 40;
  // An update of another type leaves the old number standing, although the health has already
  // changed.
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Inventory"});
  EXPECT_EQ(TextOf(panel.healthValue), "100");
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Profile"});
  EXPECT_EQ(TextOf(panel.healthValue), "40");
  EXPECT_EQ(health->color(), flash);
  // Food kept its value, so its bar does not flash along with the health bar.
  EXPECT_EQ(food->color(), engine::Color::White());
  world.Run(5, kFrame);
  EXPECT_EQ(health->color(), flash);
  world.Run(2, kFrame);
  EXPECT_EQ(health->color(), engine::Color::White());

  // A mask put on changes the air capacity at the next dressing event.
  Own(kMask, "2", 3);
  EXPECT_EQ(panel.airLimit, 100);
  G::O->EventsServer->Invoke(DressingEvent{.status = true});
  EXPECT_EQ(panel.airLimit, 200);
}

TEST_F(PlayerStatusGUITest, PartsChangedBetweenRedrawsAreDrawnAsFound) {
  PlayerData& p = StartPlayer();
  PlayerStatusGUI& panel = Panel(true);
  // Each call passes a new health value, so a number left over from the previous drawing cannot
  // pass for a fresh one.
  const auto redraw = [&](float health) {
    p.health = health;
    G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Profile"});
  };
  redraw(37.2f);
  EXPECT_EQ(TextOf(panel.healthValue), "38");

  // The rich number gives way to a plain one: rounded to the nearest now.
  world.DestroyImmediate(panel.healthValue->GetComponent<engine::RichText>());
  panel.healthValue->AddComponent<engine::Text>();
  // The fraction .2 tells the roundings apart: rounding up would give 37 here.
  redraw(36.2f);
  EXPECT_EQ(TextOf(panel.healthValue), "36");
  // A rich text added beside the plain one wins.
  auto* rich = panel.healthValue->AddComponent<engine::RichText>();
  redraw(35.2f);
  // Read from the rich component directly, because the holder now carries two texts.
  EXPECT_EQ(rich->text(), "36");
  // Another object as the number.
  engine::GameObject* number = world.CreateObject("Number", panel.gameObject());
  auto* plain = number->AddComponent<engine::Text>();
  panel.healthValue = number;
  redraw(34.2f);
  EXPECT_EQ(plain->text(), "34");

  // A cell replaced by a new one at its place, and the cells reordered.
  p.energy = 1;
  engine::GameObject* cells = panel.enCellParent.get();
  world.DestroyImmediate(cells->GetChild(0));
  engine::GameObject* fresh = world.CreateObject("Cell", cells);
  fresh->AddComponent<engine::Image>();
  // A new child is not at the front by itself, and with energy 1 only the first cell is full.
  fresh->transform()->SetSiblingIndex(0);
  redraw(33.0f);
  EXPECT_EQ(fresh->GetComponent<engine::Image>()->sprite()->name(), PlayerStatusGUI::kCellFull);
  EXPECT_EQ(FullCells(panel), 1);
  engine::GameObject* last = cells->GetChild(cells->childCount() - 1);
  // Moving the last cell to the front pushes the fresh one to second place, so the full sprite has
  // to follow the order and not the object.
  last->transform()->SetSiblingIndex(0);
  redraw(32.0f);
  EXPECT_EQ(last->GetComponent<engine::Image>()->sprite()->name(), PlayerStatusGUI::kCellFull);
  EXPECT_EQ(fresh->GetComponent<engine::Image>()->sprite()->name(), PlayerStatusGUI::kCellEmpty);
  EXPECT_EQ(FullCells(panel), 1);

  // The health bar's image replaced: the flash and its end reach the new one.
  world.DestroyImmediate(panel.healthBar->GetComponent<engine::Image>());
  auto* bar = panel.healthBar->AddComponent<engine::Image>();
  redraw(31.0f);
  EXPECT_EQ(bar->color(), (engine::Color{1.0f, 1.0f, 1.0f, 200.0f / 255.0f}));
  world.Run(7, kFrame);
  EXPECT_EQ(bar->color(), engine::Color::White());
}

}  // namespace
