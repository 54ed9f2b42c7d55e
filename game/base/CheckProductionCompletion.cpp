/*
 * Decides each frame, from the player's distance and the building's last queued order, whether the
 * indicator shows, and passes the answer to Show, which acts only on a change. Start finds the
 * objects, hides them and subscribes to the hero event; OnDestroy undoes the subscription. Update
 * and Show share isActive, which also limits the sprite load to once per appearance.
 */
#include "game/base/CheckProductionCompletion.h"

#include <glm/geometric.hpp>

#include <string>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/base/ProductionOrders.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"

void CheckProductionCompletion::Start() {
  player = world().FindWithTag("Player");
  front = gameObject()->Find("FrontSprite");
  back = gameObject()->Find("BackSprite");
  indicatorRenderer = GetComponent<engine::Renderer>();
  // Makes the hiding below count as a change; with isActive still false, Show would return before
  // touching the renderer and pictures.
  isActive = true;
  Show(false);
  started_ = true;
  if (G::O && G::O->EventsServer) {
    G::O->EventsServer->AddListener(this, &CheckProductionCompletion::OnGameStarted);
    listening_ = true;
  }
}

void CheckProductionCompletion::OnDestroy() {
  if (listening_ && G::O && G::O->EventsServer)
    G::O->EventsServer->RemoveListener(this, &CheckProductionCompletion::OnGameStarted);
  listening_ = false;
}

void CheckProductionCompletion::OnGameStarted(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::Ready) player = world().FindWithTag("Player");
}

void CheckProductionCompletion::Update() {
  engine::GameObject* body = player.get();
  if (!body) return;
  if (glm::distance(body->transform()->position(), transform()->position()) > distance) {
    Show(false);
    return;
  }
  // Building id 0 counts as unset and leaves the indicator as it is.
  if (buildingID == 0 || !G::O || !G::O->Metrics) return;
  const auto last = ProductionOrders(*G::O->Metrics).LastQueued(buildingID);
  // A unit ending at 100 stays hidden at 100 and shows from 101, the same bound as Takeable.
  if (!last || world().clock().now() <= last->date_end) {
    Show(false);
    return;
  }
  if (isActive) return;
  Show(true);
  if (G::O->Dictionary)
    SetNewSprite(G::O->Dictionary->GetRowData<DictTypes::Equipment>(last->item_id)->pic);
}

void CheckProductionCompletion::SetNewSprite(const std::string& spriteName) {
  auto sprite = world().resources().Load<engine::Sprite>("Equipment/" + spriteName);
  // A missing picture, or one without an Image, is passed over.
  for (engine::GameObject* picture : {front.get(), back.get()})
    if (auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr)
      image->SetSprite(sprite);
}

void CheckProductionCompletion::Show(bool shown) {
  if (isActive == shown) return;
  isActive = shown;
  if (started_)
    world().log().Info("production indicator over building " + std::to_string(buildingID) +
                       (shown ? ": shown" : ": hidden"));
  if (engine::Renderer* renderer = indicatorRenderer.get()) renderer->SetEnabled(shown);
  if (engine::GameObject* picture = front.get()) picture->SetActive(shown);
  if (engine::GameObject* picture = back.get()) picture->SetActive(shown);
}
