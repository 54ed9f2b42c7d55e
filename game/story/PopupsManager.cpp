/*
 * Drives the popup queue as a small state machine around its head. ShowPopup appends an id,
 * ShowNext builds and opens the head, and OnPopupAction hears from the popup and passes "closed"
 * on to MoveOn, which alone removes a head and resets its flags. The head stays in the queue while
 * its popup is on screen, so a request made meanwhile waits behind it. current_, headMade_ and
 * gap_ together tell a shown head from one waiting out the gap and one whose popup was lost with
 * its scene.
 */
#include "game/story/PopupsManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Color.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/story/PopupController.h"
#include "game/story/RaidResultsWindow.h"
#include "game/ui/Window.h"

namespace {

constexpr const char* kWindowsCanvas = "Windows";
constexpr const char* kGuiLayer = "GUI Layer";

bool Listed(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

PopupsManager::PopupsManager() {
  // MoveOn's delayed call finds ShowNext by this name.
  engine::Operations::Register("ShowNext", &PopupsManager::ShowNext);
}

void PopupsManager::Awake() {
  if (G::O && G::O->EventsServer) {
    G::O->EventsServer->AddListener(this, &PopupsManager::OnPopupRequest);
    G::O->EventsServer->AddListener(this, &PopupsManager::OnHeroEvent);
    // Remembered so that OnDestroy removes the bus listeners only if they were added.
    listening_ = true;
  } else {
    world().log().Error("PopupsManager: no event bus; no popup will be shown");
  }
  engine::Ref<PopupsManager> self(this);
  // Both scene events lead to ShowLostHead; when both come for one change, the second finds the
  // popup already back and does nothing.
  activeSceneListener_ =
      world().scenes().activeSceneChanged().Add([self](engine::Scene*, engine::Scene*) {
        if (PopupsManager* manager = self.get()) manager->ShowLostHead();
      });
  sceneLoadedListener_ =
      world().scenes().sceneLoaded().Add([self](engine::Scene&, engine::LoadMode) {
        if (PopupsManager* manager = self.get()) manager->ShowLostHead();
      });
}

void PopupsManager::OnDestroy() {
  if (activeSceneListener_) world().scenes().activeSceneChanged().Remove(*activeSceneListener_);
  if (sceneLoadedListener_) world().scenes().sceneLoaded().Remove(*sceneLoadedListener_);
  if (!listening_ || !G::O || !G::O->EventsServer) return;
  G::O->EventsServer->RemoveListener(this, &PopupsManager::OnPopupRequest);
  G::O->EventsServer->RemoveListener(this, &PopupsManager::OnHeroEvent);
}

void PopupsManager::OnPopupRequest(PopupEvent& ev) {
  // The Show and Close events raised by this class are PopupEvents too; the action test keeps them
  // from being taken for requests.
  if (ev.action == PopupEvent::Actions::Request && ev.popupID > 0) ShowPopup(ev.popupID);
}

void PopupsManager::ShowPopup(int popupID) {
  queue.push_back(popupID);
  ++popupsInQueue;
  // With 7 as the only id, 7 opens at once. If 9 follows, the size is 2 and 9 waits, but the
  // request is also a chance to bring back a lost 7.
  if (queue.size() == 1)
    ShowNext();
  else
    ShowLostHead();
}

PopupController* PopupsManager::shownPopup() const {
  return current_.get();
}

engine::GameObject* PopupsManager::FindCanvas() {
  // A canvas that went with its scene reads as empty here, which starts a new search.
  if (!canvas) {
    canvas = world().Find(kWindowsCanvas);
    if (!canvas) canvas = world().Find(kGuiLayer);
  }
  return canvas.get();
}

engine::GameObject* PopupsManager::GuiLayer() {
  return world().Find(kGuiLayer);
}

void PopupsManager::ShowNext() {
  gap_ = false;
  FindCanvas();
  // A popup still on screen blocks a second one, whoever makes the call.
  if (queue.empty() || current_) return;
  MakeSubstrate();
  const int popupID = queue.front();
  if (!OpenHead(popupID)) return;
  CountShowing(popupID);
}

void PopupsManager::MakeSubstrate() {
  if (substrate) return;
  engine::GameObject* panel =
      world().CreateObject<engine::RectTransform>(kSubstrateName, canvas.get());
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  // Anchors at opposite corners with no size difference stretch the panel over its whole parent.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // Clear, but a pointer target: the touches behind the popup end here.
  panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  substrate = panel;
}

bool PopupsManager::OpenHead(int popupID) {
  if (!popupPrefab) {
    DropHead(popupID, "no popup template");
    return false;
  }
  engine::GameObject* made = world().Instantiate(*popupPrefab, canvas.get());
  PopupController* pc = made ? made->GetComponent<PopupController>() : nullptr;
  if (!pc) {
    if (made) world().DestroyImmediate(made);
    DropHead(popupID, "its template has no PopupController");
    return false;
  }
  // Set before OpenPopup, because "opened" is reported during that call and OnPopupAction ignores
  // a popup that is not current_.
  current_ = pc;
  headMade_ = true;
  headOpened_ = false;
  pc->popupID(popupID);
  engine::Ref<PopupsManager> self(this);
  pc->PopupActionListeners.Add([self](const std::string& action, PopupController* popup) {
    if (PopupsManager* manager = self.get()) manager->OnPopupAction(action, popup);
  });
  try {
    pc->OpenPopup();
  } catch (const std::exception& error) {
    // After "opened" the popup is on screen and a Show listener failed: it
    // counts, and the failure goes on to the raiser.
    if (headOpened_) {
      CountShowing(popupID);
      throw;
    }
    // Destroyed at once, so that nothing of the half-filled popup remains when DropHead moves the
    // queue on.
    world().DestroyImmediate(made);
    DropHead(popupID, error.what());
    return false;
  }
  return true;
}

void PopupsManager::CountShowing(int popupID) {
  // Stays set while the same head is shown again after a scene change, so one request counts once;
  // MoveOn clears it for the next head.
  if (headCounted_) return;
  headCounted_ = true;
  DataManager& metrics = *G::O->Metrics;
  auto shown = metrics.Find<MetricsTypes::Popups>(
      [&](const MetricsTypes::Popups& row) { return row.popup_dict_id == popupID; });
  if (shown) {
    // The count is raised in a copy and handed back through UpdateRowData: a stored 3 becomes 4,
    // while an id without a row gets a new one with 1.
    auto counted = std::make_shared<MetricsTypes::Popups>(*shown);
    ++counted->count;
    metrics.UpdateRowData(counted);
    return;
  }
  auto first = std::make_shared<MetricsTypes::Popups>();
  first->popup_dict_id = popupID;
  first->count = 1;
  metrics.AddRowData(first);
}

void PopupsManager::OnPopupAction(const std::string& actionName, PopupController* pc) {
  // Drops reports from a popup that is no longer the head, such as one waiting to be destroyed.
  if (!pc || pc != current_.get()) return;
  const int popupID = pc->popupID();
  if (actionName == "opened") {
    // Set before the listeners run: if one throws, OpenHead sees that the popup did open and keeps
    // it instead of dropping it.
    headOpened_ = true;
    G::O->EventsServer->Invoke(PopupEvent{
        .action = PopupEvent::Actions::Show, .popupID = popupID, .popupData = pc->popupData()});
    return;
  }
  if (actionName != "closed") return;
  world().log().Info("POPUP closed");
  std::exception_ptr failure;
  try {
    G::O->EventsServer->Invoke(PopupEvent{
        .action = PopupEvent::Actions::Close, .popupID = popupID, .popupData = pc->popupData()});
  } catch (...) {
    // The popup goes and the queue moves on all the same.
    failure = std::current_exception();
  }
  pc->DestroyPopup();
  // Comes after the Close listeners, so a popup requested by one of them joins behind the old head
  // and follows after the gap. The closed popup may still exist then, waiting for its icon.
  MoveOn(popupID, true);
  if (failure) std::rethrow_exception(failure);
}

void PopupsManager::MoveOn(int popupID, bool closed) {
  current_ = nullptr;
  headMade_ = false;
  headCounted_ = false;
  headOpened_ = false;
  if (!queue.empty()) queue.pop_front();
  --popupsInQueue;
  if (!queue.empty()) {
    // Until ShowNext clears it, this keeps new requests and scene changes from showing the next
    // head early.
    gap_ = true;
    Invoke("ShowNext", kNextPopupDelay);
    return;
  }
  if (substrate) world().Destroy(substrate.get());
  substrate = nullptr;
  // A run that ends with a dropped popup does not lead to the rate window.
  if (!closed) return;
  const Settings* settings = G::O ? G::O->Settings.get() : nullptr;
  // An id listed in showAdsAfterPopups gets no rate window, even if rateGameAfterPopups lists it
  // too.
  if (!settings || !Listed(settings->showAdsAfterPopups, popupID)) TryShowRateGameWindow(popupID);
}

void PopupsManager::DropHead(int popupID, const std::string& why) {
  world().log().Error("PopupsManager: popup " + std::to_string(popupID) + " cannot be shown (" +
                      why + "); dropped");
  MoveOn(popupID, false);
}

void PopupsManager::ShowLostHead() {
  // A head is lost only if a popup was made for it and is now gone, with no gap running. One that
  // was closed or dropped has headMade_ cleared by MoveOn and does not match.
  if (queue.empty() || gap_ || !headMade_ || current_) return;
  // Its scene took the popup before it closed; it comes back under the
  // canvas of the scene now there.
  if (!FindCanvas()) return;
  // Cleared first, since ShowNext makes a new popup; if that one cannot open, the id is dropped
  // like any other.
  headMade_ = false;
  print("PopupsManager: popup shown again after a change of scene", queue.front());
  ShowNext();
}

void PopupsManager::TryShowRateGameWindow(int popupID) {
  world().log().Info("TryShowRateGameWindow " + std::to_string(popupID));
  const Settings* settings = G::O ? G::O->Settings.get() : nullptr;
  if (!settings || !Listed(settings->rateGameAfterPopups, popupID)) return;
  auto rate = world().resources().LoadTemplate(kRateWindowPath);
  if (!rate) {
    world().log().Warning("PopupsManager: no template \"" + std::string(kRateWindowPath) +
                          "\"; no rate window after popup " + std::to_string(popupID));
    return;
  }
  engine::GameObject* made = world().Instantiate(*rate, GuiLayer());
  if (Window* window = made ? made->GetComponent<Window>() : nullptr)
    window->Open();
  else
    world().log().Warning("PopupsManager: the rate window has no Window to open");
}

// Works apart from the queue: the results window opens even while a popup is on screen.
void PopupsManager::OnHeroEvent(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::RaidEnded) return;
  auto results = world().resources().LoadTemplate(RaidResultsWindow::kTemplatePath);
  if (!results) {
    world().log().Warning("PopupsManager: no template \"" +
                          std::string(RaidResultsWindow::kTemplatePath) +
                          "\"; the raid's results are not shown");
    return;
  }
  engine::GameObject* made = world().Instantiate(*results, GuiLayer());
  if (RaidResultsWindow* window = made ? made->GetComponent<RaidResultsWindow>() : nullptr)
    window->Open(ev);
  else
    world().log().Warning("PopupsManager: the raid results window has nothing to open");
}
