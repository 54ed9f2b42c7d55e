/*
 * Keeps three places in step: the stored metrics, the live player state and the pictures on the
 * window. OnEnable loads the difficulty fields from the metrics before drawing, whereas the music
 * and sound pictures are drawn from the player state. Each toggle flips the player's flag first,
 * then stores it, passes it to the audio manager and redraws from it. A missing store or player
 * state raises DataManagerException.
 */
#include "game/windows/SettingsController.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"

namespace {

DataManager& Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the settings");
  return *G::O->Metrics;
}

PlayerData& Player() {
  if (!G::O || !G::O->PlayerData) throw DataManagerException("No player state for the settings");
  return *G::O->PlayerData;
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void Picture(const engine::Ref<engine::GameObject>& button, bool on,
             const std::shared_ptr<engine::Sprite>& onSprite,
             const std::shared_ptr<engine::Sprite>& offSprite) {
  if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr)
    image->SetSprite(on ? onSprite : offSprite);
}

}  // namespace

void SettingsController::OnEnable() {
  DataManager& metrics = Metrics();
  selectedDiff = static_cast<int>(metrics.GetVariable("diff_level").number);
  maxDiffDone = static_cast<int>(metrics.GetVariable("max_diff_level").number);
  UpdateSwitch();
  UpdateButtons();
}

void SettingsController::ToggleMusic() {
  PlayerData& player = Player();
  player.music = !player.music;
  Metrics().SetVariable("music", player.music ? 1 : 0);
  // G::O needs no check here because Player() has already thrown if it is null; the audio manager
  // may be absent, and the choice is stored all the same.
  if (G::O->SimpleAudioManager) G::O->SimpleAudioManager->SetMusicOnOff(player.music);
  UpdateButtons();
}

void SettingsController::ToggleSound() {
  PlayerData& player = Player();
  player.sound = !player.sound;
  Metrics().SetVariable("sound", player.sound ? 1 : 0);
  if (G::O->SimpleAudioManager) G::O->SimpleAudioManager->SetAudioOnOff(player.sound);
  UpdateButtons();
}

void SettingsController::SwitchDiff(int diffNumber) {
  // With 2 as the highest finished, 3 is accepted and 4 leaves the selection as it was.
  if (diffNumber <= maxDiffDone + 1) selectedDiff = diffNumber;
  UpdateSwitch();
  Metrics().SetVariable("diff_level", selectedDiff);
  Player().diffLevel = selectedDiff;
}

// With 2 finished and 1 selected, 1 carries the selection mark, 2 the tick and 4 the lock, while 3
// is open with no mark. The selected difficulty shows no tick even when finished.
void SettingsController::UpdateSwitch() {
  for (int i = 1; i <= 4; ++i) {
    Show(DiffSelected[i - 1], i == selectedDiff);
    Show(DiffOKs[i - 1], i <= maxDiffDone && i != selectedDiff);
    const bool open = i <= maxDiffDone + 1;
    Show(DiffLocks[i - 1], !open);
    if (open) continue;
    if (auto* name =
            DiffNames[i - 1] ? DiffNames[i - 1]->GetComponent<engine::TextGraphic>() : nullptr)
      name->SetColor(colorDisabled);
  }
}

void SettingsController::UpdateButtons() {
  PlayerData& player = Player();
  Picture(soundToggleButton, player.sound, soundToggleButtonOn, soundToggleButtonOff);
  Picture(musicToggleButton, player.music, musicToggleButtonOn, musicToggleButtonOff);
}

void SettingsController::closeButton() {
  gameObject()->SetActive(false);
}
