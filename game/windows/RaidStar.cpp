/*
 * Turns the named operation "Activate" into a signal, showing the gold star before any listener
 * runs.
 */
#include "game/windows/RaidStar.h"

#include "engine/core/Operations.h"

RaidStar::RaidStar() {
  engine::Operations::Register("Activate", &RaidStar::Activate);
}

void RaidStar::Activate() {
  GetChild("GoldStar")->SetActive(true);
  EventActivated.ForEach([this](const auto& listener) {
    if (listener) listener(this);
  });
}
