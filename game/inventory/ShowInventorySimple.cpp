/*
 * Draws a backpack grid while its window is enabled and hands the item actions on to BackpackGrid.
 * Enabling seeds and counts the items, finds the grid and draws it unfiltered; disabling destroys
 * the grid's children and sets isScriptDisabled, which lets the next enabling through. The grid
 * has to be found before redrawInventoryItems runs, because the drawing goes through
 * invetoryContent.
 */
#include "game/inventory/ShowInventorySimple.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/core/Variables.h"
#include "game/inventory/BackpackGrid.h"
#include "game/inventory/ObjectsGenerator.h"

void ShowInventorySimple::OnEnable() {
  if (!isScriptDisabled) return;
  isScriptDisabled = false;
  world().log().Info("SHOW INVENTORY Enable");
  // The seeding is passed as a callback that generates one of each initial item, and does nothing
  // while the globals, the generator or the variables are absent.
  const int found = BackpackGrid::CountRows([] {
    if (!G::O || !G::O->ObjectsGenerator || !G::O->Variables) return;
    for (int id : G::O->Variables->initialItems)
      G::O->ObjectsGenerator->GenerateInventoryItem(id, 1);
  });
  world().log().Info("FOUND ITEMS: " + std::to_string(found));
  invetoryContent = world().Find(BackpackGrid::kGrid);
  redrawInventoryItems(0);
  Utils::adjustImageSize(world().Find("BackgroundImage"), world().Find("Windows"));
}

void ShowInventorySimple::OnDisable() {
  world().log().Info("PrintOnDisable: script was disabled");
  if (invetoryContent) {
    // The child list is held in a local vector, so destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> grid = invetoryContent->transform()->children();
    for (engine::Transform* child : grid) world().Destroy(child->gameObject());
  }
  isScriptDisabled = true;
}

void ShowInventorySimple::redrawInventoryItems(int filterType) {
  if (!G::O || !G::O->PlayerData) return;
  const gearData gear = G::O->PlayerData->getPlayerEquipment();
  BackpackGrid::DrawTabs(GetChild("Filter switches", gameObject()), filterType);
  // Clear runs before Fill so that cells drawn for the previous filter do not stay beside the new
  // ones.
  BackpackGrid::Clear(world(), invetoryContent.get(), inventoryItems, SlotItems);
  BackpackGrid::Fill(world(), invetoryContent.get(), gear.backpackSlotsTotal, filterType);
  BackpackGrid::WriteHeader(world(), gear.backpackSlotsUsed, gear.backpackSlotsTotal);
}

void ShowInventorySimple::eatSelectedItem() {
  BackpackGrid::Eat(BackpackGrid::Selected(selectedItem));
}

void ShowInventorySimple::splitSelectedItem() {
  BackpackGrid::Split(world(), BackpackGrid::Selected(selectedItem));
}

void ShowInventorySimple::deleteSelectedItem() {
  BackpackGrid::Delete(world(), BackpackGrid::Selected(selectedItem));
}
