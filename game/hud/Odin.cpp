#include "game/hud/Odin.h"

#include <string>

#include "engine/core/Operations.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/story/TasksWndController.h"

Odin::Odin() {
  engine::Operations::Register("showTasksWindow", &Odin::showTasksWindow);
}

void Odin::Start() {
  if (!G::O || !G::O->EventsServer) return;
  G::O->EventsServer->AddListener(this, &Odin::OnPrizeEvent);
  listening_ = true;
}

void Odin::OnDestroy() {
  if (listening_ && G::O && G::O->EventsServer)
    G::O->EventsServer->RemoveListener(this, &Odin::OnPrizeEvent);
}

void Odin::UpdatePinnedObjects() {
  ++pinRefreshes;
}

void Odin::OnPrizeEvent(PrizeEvent& ev) {
  if (ev.phase != PrizeEvent::Phase::Received) return;
  for (const Prize& prize : ev.prizes) {
    switch (prize.prizeType) {
      case Prize::PrizeType::Eqp:
        if (G::O->ObjectsGenerator)
          G::O->ObjectsGenerator->AddInventoryItem(prize.prizeID, std::to_string(prize.prizeNumber),
                                                   false);
        break;
      case Prize::PrizeType::Money:
        if (G::O->PlayerData) G::O->PlayerData->changeMoney(prize.prizeNumber);
        break;
      case Prize::PrizeType::Xp:
        if (G::O->PlayerData) G::O->PlayerData->changeExp(prize.prizeNumber);
        break;
    }
  }
  EventsServer& bus = *G::O->EventsServer;
  bus.Invoke(UpdateStatusEvent{.type = "Inventory"});
  bus.Invoke(UpdateStatusEvent{.type = "Profile"});
  bus.Invoke(UpdateBalanceEvent{});
}

void Odin::showTasksWindow() {
  engine::GameObject* windows = world().Find("Windows");
  if (!windows || !TasksWndController::OpenUnder(world(), windows))
    world().log().Warning("Odin: no tasks window to open");
}
