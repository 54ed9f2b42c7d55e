#pragma once

// BridgeManager: a broken bridge that the player restores with two
// materials. Its object is tagged "Bridge" while broken (the search action
// finds it by that tag) and shows its own renderer; its child "Completed" is
// the finished bridge, hidden until then.
//
// Progress lives in one metrics GenericChestsOpenTime row, keyed by
// `bridgeID` (the active scene's name and the squared length of the bridge's
// position, written the same way on every machine): `open_time` holds what
// was put into the first material, `item_id` into the second. The row is read
// at start (made when missing) and written after every investment, which
// the restore window reports with BridgeEvent BridgeCompleted for this
// bridge, complete or not. A material is complete once what was put in
// reaches its amount; when both are, the bridge is: renderer off,
// "Completed" shown, tag "Untagged", outline off.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/core/MegaBehavior.h"
#include "game/events/BridgeComponents.h"
#include "game/events/BridgeEvent.h"

class BridgeManager : public MegaBehavior {
 public:
  static constexpr const char* kTag = "Bridge";
  static constexpr const char* kCompletedTag = "Untagged";

  // The two materials, set on the scene object. This very list goes to the
  // restore window, which changes the `alreadySpent` values in it.
  std::shared_ptr<std::vector<BridgeComponents>> bridgeComponents =
      std::make_shared<std::vector<BridgeComponents>>();
  // The child "Completed": the finished bridge.
  engine::Ref<engine::GameObject> completed;
  // The object's own renderer: the broken bridge.
  engine::Ref<engine::Renderer> renderer;
  // Set on the scene object; not read.
  float highlightDistanceMod = 0;
  // The key of the bridge's progress row.
  std::string bridgeID;
  // The id of that row.
  int dbID = 0;

  // Reads the progress row (the last one of this key), or makes it.
  void BridgeInit();
  // Keeps what the restore window put into this bridge.
  void OnBridgeEvent(BridgeEvent& ev);
  // Raises BridgeCompleted for this bridge without a list of materials: the
  // progress row is written again and the completion checked.
  void TestEvent();

  // Whether what was put in covers every material.
  bool IsComplete() const;
  // The key of a bridge at `position` in the scene `sceneName`.
  static std::string BridgeKey(const std::string& sceneName, const engine::Vector3& position);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CompleteBridge();
  void WriteProgress();
  int Spent(std::size_t material) const;
};
