#pragma once

// LoadingSceneAgent: the content of "LoadingScene", shown while the scene
// loader moves to the next scene. One of the story pictures with its text
// (the first one dated with the day of the incident that begins the story),
// a progress bar, a blinking tip line that steps through shuffled tips as the
// load proceeds, the version and user id and a credit line; it fades out
// when the load is complete.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/MegaBehavior.h"

class LoadingSceneAgent : public MegaBehavior {
 public:
  static constexpr float kBarWidth = 620.0f;

  // Days added to today for a new incident date (negative: in the past).
  int incidentDaysAgo = 0;
  engine::Ref<engine::GameObject> loadingBar;
  engine::Ref<engine::GameObject> loadingItem;
  std::vector<engine::Ref<engine::GameObject>> screens =
      std::vector<engine::Ref<engine::GameObject>>(3);
  float progress = 0.0f;
  int currScreenIndex = 0;
  float screenTime = 0.0f;
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Ref<engine::TextGraphic> loadingItemLabel;
  int currLoadingItemIndex = 0;
  std::vector<std::string> loadingItemsNames;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLoadingProgress(const std::string& sceneName, float value);

  // The stored form of the incident date: "2026-12-27T08:00:00Z" (UTC), which
  // reads back the same on every device.
  static std::string DateText(std::int64_t unixSeconds);
  // Reads the stored form, and the general date-and-time forms of earlier
  // versions ("12/27/2026 8:00:00 AM", "27.12.2026 8:00:00"), which are in
  // local time (`utcOffsetSeconds`). None when the text is none of these.
  static std::optional<std::int64_t> ReadDateText(const std::string& text,
                                                  std::int32_t utcOffsetSeconds);

 private:
  engine::GameObject* FindInScene(const std::string& name) const;
  static void SetLabel(engine::GameObject* object, const std::string& text);
  std::int64_t IncidentDate(int& picture);
  void ShowTip(int index);

  std::optional<engine::ListenerId> listener_;
};
