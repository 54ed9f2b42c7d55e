/*
 * Collects a rating from 1 to 5 by a dragged handle and acts on it. Start binds the controls at
 * once and sets the first rating in Begin after a short delay. Drags change rateValue through
 * Place, which moves handle and digits together. Confirming leads either to the store or to the
 * list of problems, whose ticks are gathered in selectedProblems and sent by OnButtonSendPress.
 */
#include "game/windows/RateGameWnd.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "game/net/ServerRequests.h"
#include "game/ui/ClickHandler.h"
#include "game/ui/Transition.h"
#include "game/ui/Window.h"

namespace {

constexpr float kStartDelay = 0.1f;
// The distance within which a released handle counts as already resting on a pose.
constexpr float kSamePose = 0.01f;

std::string Item(int index) {
  return "ProblemItem" + std::to_string(index);
}

}  // namespace

std::string RateGameWnd::StoreAddress(const std::string& applicationIdentifier) {
  return engine::SystemBrowser::WithQuery("market://details", "id", applicationIdentifier);
}

void RateGameWnd::Start() {
  BindControls();
  engine::Ref<RateGameWnd> self(this);
  // The window may be gone when the delay ends, so the call goes through a Ref.
  PerformWithDelay(kStartDelay, [self] {
    if (self) self->Begin();
  });
}

// The buttons, the problem items and the handle call the window's operations.
void RateGameWnd::BindControls() {
  engine::Ref<RateGameWnd> self(this);
  // A missing button costs only its own action: it is logged and the remaining controls are still
  // bound.
  const auto bind = [&](const std::string& name, std::function<void(RateGameWnd&)> call) {
    auto* button = children().Contains(name) ? GetChild<engine::Button>(name) : nullptr;
    if (!button) {
      world().log().Warning("RateGameWnd: no button \"" + name + "\"");
      return;
    }
    button->onClick.AddListener([self, call] {
      if (RateGameWnd* window = self.get()) call(*window);
    });
  };
  bind("ButtonRate", [](RateGameWnd& w) { w.OnButtonRatePress(); });
  bind("ButtonSend", [](RateGameWnd& w) { w.OnButtonSendPress(); });
  for (int i = 1; i <= kProblems; ++i)
    bind(Item(i), [i](RateGameWnd& w) { w.SelectProblemItem(i); });
  auto* handle =
      children().Contains("SliderHandle") ? GetChild<DraggHandler>("SliderHandle") : nullptr;
  if (!handle) {
    world().log().Warning("RateGameWnd: no draggable \"SliderHandle\"");
    return;
  }
  handle->onDrag.AddListener(
      [self](engine::PointerEventData& pointer, DraggHandler::DragPhase phase) {
        if (RateGameWnd* window = self.get()) window->OnSliderHandleDrag(pointer, phase);
      });
}

void RateGameWnd::Begin() {
  // An outside default is moved to the nearer end: 0 becomes 1 and 9 becomes 5.
  rateValue = defaultRate;
  if (rateValue < 1 || rateValue > 5) {
    world().log().Warning("RateGameWnd: default rating " + std::to_string(defaultRate) +
                          " is outside 1-5; clamped");
    rateValue = rateValue < 1 ? 1 : 5;
  }
  SetText("Title", "rate_tittle");
  Place(rateValue);
  SetText("ButtonRate/ButtonText", "rate_button");
  SetText("ButtonSend/ButtonText", "rate_send");
}

// The rating is the index itself, so ratings 1 to 5 need six entries, with entry 0 not standing
// for a rating. A table of four entries answers rating 5 with entry 3, and an empty one answers 0.
float RateGameWnd::Entry(const std::vector<float>& table, int rate, const char* name) {
  if (table.empty()) return 0.0f;
  const auto last = static_cast<int>(table.size()) - 1;
  if (rate > last) {
    // Both tables share this flag, so a window logs at most one such warning.
    if (!warnedShortTable_)
      world().log().Warning(std::string("RateGameWnd: ") + name + " has no entry for rating " +
                            std::to_string(rate) + "; its last one is used");
    warnedShortTable_ = true;
    rate = last;
  }
  return table[static_cast<std::size_t>(rate < 0 ? 0 : rate)];
}

float RateGameWnd::PoseOf(int rate) {
  return Entry(handlePoses, rate, "handlePoses");
}
float RateGameWnd::AngleOf(int rate) {
  return Entry(digitsRotation, rate, "digitsRotation");
}

// Both parts are set from the same rating, so the handle and the shown digit agree after a snap.
void RateGameWnd::Place(int rate) {
  GetChild("SliderHandle")->transform()->SetLocalPosition({PoseOf(rate), 0.0f, 0.0f});
  GetChild("Digits")->transform()->SetLocalEulerAngles({0.0f, 0.0f, AngleOf(rate)});
}

void RateGameWnd::Bounce() {
  if (auto* animator = GetChild<engine::Animator>("Frame")) animator->SetTrigger("Bounce");
}

// Stops the drag after a snap for kSnapPause seconds, so the same finger movement does not carry
// the handle straight on to another rating.
void RateGameWnd::PauseHandle() {
  auto* handle = GetChild<DraggHandler>("SliderHandle");
  if (!handle) return;
  handle->disableHandler = true;
  engine::Ref<DraggHandler> paused(handle);
  PerformWithDelay(kSnapPause, [paused] {
    if (DraggHandler* h = paused.get()) h->disableHandler = false;
  });
}

void RateGameWnd::OnSliderHandleDrag(engine::PointerEventData& pointer,
                                     DraggHandler::DragPhase phase) {
  engine::Transform* handle = GetChild("SliderHandle")->transform();
  const engine::Vector3 from = handle->localPosition();
  // The move is made, read back in local coordinates and undone. This gives the wanted position
  // without committing to it; each branch below decides where the handle really goes.
  handle->Translate({pointer.delta.x, 0.0f, 0.0f}, engine::Space::Self);
  const engine::Vector3 to = handle->localPosition();
  handle->SetLocalPosition(from);
  if (phase == DraggHandler::DragPhase::Initialize || phase == DraggHandler::DragPhase::Begin)
    return;

  const int r = rateValue;
  if (phase == DraggHandler::DragPhase::End) {
    int nearest = 1;
    // Entry 0 is skipped, and the strict comparison keeps the lower rating when two poses are
    // equally near.
    for (int i = 2; i < static_cast<int>(handlePoses.size()); ++i)
      if (std::fabs(handlePoses[static_cast<std::size_t>(i)] - to.x) <
          std::fabs(PoseOf(nearest) - to.x))
        nearest = i;
    if (std::fabs(PoseOf(nearest) - to.x) > kSamePose) {
      rateValue = nearest;
      Place(nearest);
      Bounce();
    }
    return;
  }

  // The direction of this move picks the neighbouring rating, and f tells how far the handle is
  // from the lower pose of the pair to the upper one. With kPoseStep 100 and rating 3 at x = 0, a
  // move right to 40 gives 0.4; a move left to -40 is measured from rating 2 at -100 and gives
  // 0.6.
  int target = r;
  float f = 0.0f;
  const bool beyond = to.x < PoseOf(1) || to.x > PoseOf(5);
  if (to.x < PoseOf(1)) {
    target = 1;
  } else if (to.x > PoseOf(5)) {
    target = 5;
  } else if (to.x > from.x && r != 5) {
    target = r + 1;
    f = (to.x - PoseOf(r)) / kPoseStep;
  } else if (to.x < from.x && r != 1) {
    target = r - 1;
    f = (to.x - PoseOf(r - 1)) / kPoseStep;
  }
  // Covers a drag with no sideways part and a push past the end already chosen; the handle stays
  // at its restored position and so cannot leave the scale.
  if (target == r) return;
  // Going down, f falls towards 0, and going up it rises towards 1, hence the opposite
  // comparisons. A position past either end snaps regardless of f.
  if (beyond || (target < r && f < kSnapBack) || (target > r && f > kSnapForward)) {
    rateValue = target;
    Place(target);
    Bounce();
    PauseHandle();
    return;
  }
  handle->SetLocalPosition(to);
  const int lo = target < r ? target : r;
  const int hi = target < r ? r : target;
  // Between poses the digits turn in step with the handle: with angles 30 and 60, f = 0.4 gives
  // 42. This needs angles that rise with the rating.
  GetChild("Digits")->transform()->SetLocalEulerAngles(
      {0.0f, 0.0f, AngleOf(lo) + f * std::fabs(AngleOf(hi) - AngleOf(lo))});
}

void RateGameWnd::OnButtonRatePress() {
  // Ratings 1 to 3 keep the window open and ask for reasons. Ratings 4 and 5 close it, opening the
  // store first only on Android.
  if (rateValue <= 3) {
    ShowProblemsList();
    return;
  }
  const engine::DeviceInfo& device = world().device();
  if (device.platform == "Android")
    engine::SystemBrowser::Of(world()).Open(StoreAddress(device.applicationIdentifier));
  CloseWindow();
}

void RateGameWnd::ShowProblemsList() {
  SetText("Title", "rate_tittle2");
  GetChild("Frame")->SetActive(false);
  GetChild("Slider")->SetActive(false);
  if (auto* list = GetChild<engine::CanvasGroup>("ProblemsList")) {
    // The list must receive touches before its items can be ticked.
    list->SetBlocksRaycasts(true);
    StartRoutine(Transition::FadeIn(list, kListFadeTime));
  }
  GetChild("ButtonRate")->SetActive(false);
  GetChild("ButtonSend")->SetActive(true);
  for (int i = 1; i <= kProblems; ++i)
    SetText(Item(i) + "/ProblemText", "rate_answer" + std::to_string(i));
}

void RateGameWnd::SelectProblemItem(int itemIndex) {
  // The number becomes an index into selectedProblems below, so anything outside 1 to kProblems is
  // refused.
  if (itemIndex < 1 || itemIndex > kProblems) {
    world().log().Warning("RateGameWnd: no problem item " + std::to_string(itemIndex));
    return;
  }
  engine::GameObject* item = GetChild(Item(itemIndex));
  engine::GameObject* tick = GetChild("ProblemTick", item);
  if (!tick) return;
  // The tick's own visibility is the current state; it is flipped first, and the colour and the
  // stored 1 or 0 follow it.
  const bool ticked = !tick->activeSelf();
  tick->SetActive(ticked);
  if (auto* text = GetChild<engine::TextGraphic>("ProblemText", item))
    text->SetColor(Utils::ColorHexToRGB(ticked ? kTickedColor : kUntickedColor));
  selectedProblems[static_cast<std::size_t>(itemIndex - 1)] = ticked ? 1 : 0;
}

void RateGameWnd::OnButtonSendPress() {
  HTTPClient* client = G::O ? G::O->HTTPClient.get() : nullptr;
  if (!client) {
    world().log().Warning("RateGameWnd: no HTTPClient; the feedback is not sent");
  } else {
    std::int64_t playerId = 0;
    // An unknown player does not hold back the feedback: without a store or the variable the id
    // stays 0.
    try {
      if (G::O->Metrics)
        playerId = static_cast<std::int64_t>(G::O->Metrics->GetVariable("id").number);
    } catch (const DataManagerException&) {
      world().log().Warning("RateGameWnd: no player id; the feedback is sent with 0");
    }
    const std::string version = G::O->Settings ? G::O->Settings->appVersion : std::string();
    // The window is gone before the answer: the listener holds only the client.
    engine::Ref<HTTPClient> sender(client);
    client->SendRequest(
        ServerRequests::kFeedback, ServerRequests::Feedback(playerId, selectedProblems, version),
        [sender](ResponseData reply) {
          if (HTTPClient* c = sender.get())
            c->world().log().Info("FEEDBACK RESULT: " + std::to_string(reply.result) + ", " +
                                  reply.data.value_or(""));
        });
  }
  // Closes at once whether or not a request was sent, without waiting for the reply.
  CloseWindow();
}

void RateGameWnd::SetText(const std::string& child, const std::string& key) {
  LocalizationManager* texts = G::O ? G::O->L10n.get() : nullptr;
  // A name with a slash means a part within a part: "ButtonRate/ButtonText" finds "ButtonText"
  // inside "ButtonRate". Only the first slash splits, so one level of nesting is supported.
  const auto slash = child.find('/');
  engine::GameObject* part =
      slash == std::string::npos
          ? GetChild(child)
          : GetChild(child.substr(slash + 1), GetChild(child.substr(0, slash)));
  auto* label = part ? part->GetComponent<engine::TextGraphic>() : nullptr;
  // With no label or no localization manager, the part keeps the text it has.
  if (label && texts) label->SetText(texts->GetText(key));
}

void RateGameWnd::CloseWindow() {
  // The closing belongs to a Window component on the same object; if there is none, nothing
  // happens.
  if (auto* window = GetComponent<Window>()) window->Close();
}
