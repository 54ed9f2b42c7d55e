/*
 * Sounds on the press itself, and does nothing while G::O or its audio manager is unset.
 */
#include "game/audio/ButtonClickSound.h"

#include "game/audio/SimpleAudioManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"

void ButtonClickSound::OnPointerDown(engine::PointerEventData&) {
  if (!G::O) return;
  if (SimpleAudioManager* audio = G::O->SimpleAudioManager.get())
    audio->PlayOneShot("button-press");
}
