/*
 * Checks what the body holds and wears after its equipment changes: the weapon's class, kind,
 * model and strength, the outfit's models, and the state that a refresh resets. Weapons change
 * through Hold, while the outfit is read again when a DressingEvent arrives, so those tests edit
 * the inventory first and raise the event afterwards. The models are compared by name, as the
 * active children of a group under the body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayerTestWorld.h"

namespace {

using namespace body_test;

class PlayerEquipmentTest : public PlayerWorld {
 protected:
  // The names of the shown models of a group under the body.
  std::vector<std::string> Shown(const char* group) {
    // Names come in child order and only from direct children. The group must exist, since the
    // result of Find is used at once.
    std::vector<std::string> names;
    for (engine::Transform* model : body->gameObject()->Find(group)->transform()->children())
      if (model->gameObject()->activeSelf()) names.push_back(model->gameObject()->name());
    return names;
  }
  bool PunchOn() { return body->leftHandCollider->activeSelf(); }
};

TEST_F(PlayerEquipmentTest, TheWeaponsGunTypeGivesItsClassKindModelAndStrength) {
  struct Case {
    int item;
    const char* weaponClass;
    const char* weapon;
    float rateOfFire;
  };
  ReadyPlayer();
  for (const Case& c :
       {Case{kKnife, "melee", "knife", 0.8f}, Case{kAxe, "melee", "axe", 1.2f},
        Case{kPistol, "ranged", "pistol", 0.5f}, Case{kRifle, "ranged", "rifle", 0.25f},
        Case{kShuriken, "ranged", "throwing", 1.0f}, Case{kGrenade, "ranged", "grenade", 1.5f},
        Case{kShotgun, "ranged", "shotgun", 1.0f}}) {
    SCOPED_TRACE(c.weapon);
    Hold(c.item);
    const bool melee = std::string(c.weaponClass) == "melee";
    EXPECT_EQ(body->currentWeaponClass, c.weaponClass);
    EXPECT_EQ(body->currentWeapon, c.weapon);
    EXPECT_EQ(body->currentWeaponID, c.item);
    EXPECT_EQ(body->currentWeaponType, c.item);  // the items are numbered by their gun_type
    EXPECT_FLOAT_EQ(body->pistolFireDelay, c.rateOfFire);
    // The throwing kind is the one case whose model has a different name from the weapon.
    const std::string model = c.item == kShuriken ? "shuriken" : c.weapon;
    ASSERT_TRUE(body->activeWeapon);
    EXPECT_EQ(body->activeWeapon->name(), model);
    // The whole list is compared, so a model left showing from the previous case of the loop fails
    // here.
    EXPECT_EQ(Shown("RightHand"), std::vector<std::string>{model});
    EXPECT_EQ(body->animator->GetBool("RifleEquipped"), c.item == kRifle);
    EXPECT_EQ(body->animator->GetBool("PistolEquipped"), c.item == kPistol);
    EXPECT_EQ(PunchOn(), melee);
    EXPECT_FLOAT_EQ(body->attackDamage, melee ? 10.0f : 12.0f);  // attack or shoot
    EXPECT_FLOAT_EQ(body->meleeAttackDamage, 10.0f);
  }
}

TEST_F(PlayerEquipmentTest, AGunTypeOutsideTheTableKeepsClassKindAndTheShownModel) {
  ReadyPlayer(kPistol);
  engine::GameObject* pistol = body->activeWeapon.get();
  Hold(kFlare);
  EXPECT_EQ(body->currentWeaponClass, "ranged");
  EXPECT_EQ(body->currentWeapon, "pistol");
  EXPECT_EQ(body->currentWeaponID, kFlare);
  // The type follows the flare although class and kind stay those of the pistol, so the three can
  // disagree after such an item.
  EXPECT_EQ(body->currentWeaponType, 9);
  // No model is named "flare": the hand shows nothing and the weapon stays the pistol.
  EXPECT_TRUE(Shown("RightHand").empty());
  EXPECT_EQ(body->activeWeapon.get(), pistol);
}

TEST_F(PlayerEquipmentTest, BareHandsHoldNoModel) {
  ReadyPlayer(kRifle);
  // A type left over from some other weapon must not decide what bare hands become.
  body->currentWeaponType = 4;
  Hold(0);
  EXPECT_EQ(body->currentWeaponClass, "melee");
  EXPECT_EQ(body->currentWeapon, "hands");
  EXPECT_EQ(body->currentWeaponID, 0);
  EXPECT_FALSE(body->activeWeapon);
  EXPECT_TRUE(Shown("RightHand").empty());
  EXPECT_TRUE(PunchOn());
  EXPECT_FALSE(body->animator->GetBool("RifleEquipped"));
}

TEST_F(PlayerEquipmentTest, TheWornOutfitShowsItsModelsAndAnEmptyPlacementHidesItsGroup) {
  Own(kHelmet, 1);
  // The row id is kept so that the boots alone can be taken away later.
  const int boots = Own(kBoots, kBootsSlot);
  ReadyPlayer();
  EXPECT_EQ(Shown("Hat"), std::vector<std::string>{"helmet"});
  EXPECT_EQ(Shown("Boots"), std::vector<std::string>{"boots"});
  for (const char* group : {"Armor", "Mask", "Backpack"}) EXPECT_TRUE(Shown(group).empty());

  metrics().DeleteRowData<MetricsTypes::Inventory>(boots);
  Own(kBag, 5);
  Raise(DressingEvent{.status = true});
  EXPECT_TRUE(Shown("Boots").empty());
  EXPECT_EQ(Shown("Backpack"), std::vector<std::string>{"bag"});
  EXPECT_EQ(Shown("Hat"), std::vector<std::string>{"helmet"});
}

TEST_F(PlayerEquipmentTest, TheRefreshTakesTheSavedHealthClearsOldFlashesAndFreesTheBody) {
  ReadyPlayer();
  // Held by Ref, which tests false once the object is destroyed.
  engine::Ref<engine::GameObject> flash = world.CreateObject("Muzzle(Clone)");
  flash->SetTag("Muzzle");
  state().health = 70;
  body->LockUnlockPlayer(true);
  body->examiningBody = true;
  Raise(DressingEvent{.status = true});
  EXPECT_FLOAT_EQ(body->hp, 70);
  // Kneeling at a body keeps the controller locked; the search's end frees it.
  EXPECT_TRUE(controller->lockMovement);
  EXPECT_FALSE(controller->enabled());
  // The flash goes only as a frame runs, so it is not looked at straight after the event.
  world.Frames(1);
  EXPECT_FALSE(flash);

  body->examiningBody = false;
  Raise(DressingEvent{.status = true});
  EXPECT_FALSE(controller->lockMovement);
  EXPECT_TRUE(controller->enabled());
}

}  // namespace
