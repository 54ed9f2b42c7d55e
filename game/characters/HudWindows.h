#pragma once

// The window router (WindowProcessor, on the scene object "Windows") as the
// HUD's buttons see it. The router stands above the HUD, so the HUD opens
// its windows through this seam.

namespace engine {
class World;
}

class HudWindows {
 public:
  virtual ~HudWindows() = default;

  virtual void showProductionWindow(int buildingId, int buildingTypeId) = 0;
  virtual void showShopWindow(int shopId, int buildingTypeId) = 0;
  virtual void showResearchWindow() = 0;
  virtual void showSettingsWindow() = 0;
  virtual void showGameOverWindow() = 0;

  // The router of the active object "Windows" (BlockingWindows::kRouterObject);
  // nullptr when there is no such object or it has no router.
  static HudWindows* Of(const engine::World& world);
};
