#pragma once

// BalanceUpdateListener: the money and gold labels. At its start and on every
// UpdateBalanceEvent it writes the money (`wood_rubles` with the money picked
// up on the running raid) and the gold (`gold_rubles`), each only when its
// block is set, with a "." before the last three digits ("1.234"; a longer
// number keeps the rest together, "1234.567"; a minus sign is not a digit,
// "-1.234").

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/events/UpdateBalanceEvent.h"

class BalanceUpdateListener : public MegaBehavior {
 public:
  engine::Ref<engine::GameObject> moneyBlock;
  engine::Ref<engine::GameObject> goldBlock;
  engine::Ref<engine::GameObject> goldValue;
  engine::Ref<engine::GameObject> moneyValue;

  void Start() override;
  void OnDestroy() override;
  // Both labels from the balances.
  void OnBalanceUpdate(UpdateBalanceEvent& ev);
  void Redraw();

  // The number with its thousands separator.
  static std::string WithSeparator(long long value);

 private:
  bool listening_ = false;
};
