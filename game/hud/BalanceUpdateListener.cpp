/*
 * Turns stored balances into label text. Start subscribes to the bus and draws once, later events
 * draw again, and OnDestroy unsubscribes if Start had managed to subscribe.
 */
#include "game/hud/BalanceUpdateListener.h"

#include <cmath>

#include "engine/ui/TextGraphic.h"
#include "game/characters/CharacterServices.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"

namespace {

void Write(const engine::Ref<engine::GameObject>& holder, const std::string& text) {
  if (!holder) return;
  if (auto* label = holder->GetComponent<engine::TextGraphic>()) label->SetText(text);
}

}  // namespace

std::string BalanceUpdateListener::WithSeparator(long long value) {
  std::string text = std::to_string(value);
  // The minus sign is left out of the digit count: "-123" has four characters but three digits, so
  // it stays whole.
  const std::size_t sign = value < 0 ? 1 : 0;
  if (text.size() - sign > 3) text.insert(text.size() - 3, ".");
  return text;
}

void BalanceUpdateListener::Start() {
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &BalanceUpdateListener::OnBalanceUpdate);
    listening_ = true;
  }
  Redraw();
}

void BalanceUpdateListener::OnDestroy() {
  if (!listening_) return;
  if (EventsServer* bus = character_services::Bus())
    bus->RemoveListener(this, &BalanceUpdateListener::OnBalanceUpdate);
}

// The event serves only as a signal; the amounts are read afresh from the stores.
void BalanceUpdateListener::OnBalanceUpdate(UpdateBalanceEvent&) {
  Redraw();
}

void BalanceUpdateListener::Redraw() {
  world().log().Info("DO UPDATE");
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  if (!metrics) return;
  if (moneyBlock) {
    const long long raid = G::O->Variables ? G::O->Variables->raidMoney : 0;
    // The stored number is rounded to a whole one before the raid money is added: 1499.6 with 20
    // gives 1520, shown as "1.520".
    const auto money =
        static_cast<long long>(std::llround(metrics->GetVariable("wood_rubles").number));
    Write(moneyValue, WithSeparator(money + raid));
  }
  if (goldBlock) {
    const auto gold =
        static_cast<long long>(std::llround(metrics->GetVariable("gold_rubles").number));
    Write(goldValue, WithSeparator(gold));
  }
}
