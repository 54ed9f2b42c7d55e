/*
 * Runs one story popup from filling to removal as a chain of steps: OpenPopup fills it and reports
 * "opened", the button press leads to ClosePopup, and the closing animation leads to "closed".
 * Each step ends in an animation event that calls the next by name; where an animator is missing,
 * the step calls the next itself, so the popup still closes. Three flags keep repeated presses or
 * events from running a step twice. The task icon's flight runs beside this chain and shares
 * waitBeforDestroy with DestroyPopup.
 */
#include "game/story/PopupController.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Operations.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/SpritesCatalog.h"
#include "game/data/DataManager.h"
#include "game/data/L10nTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/ui/Transition.h"

namespace {

constexpr const char* kGuiLayer = "GUI Layer";
constexpr int kWaypointTask = 1;
// The flight of the task icon: its delay and length, the wait before the
// flown icon goes, how long the popup object waits for all of it, and how
// far from the corner the icon lands.
constexpr float kFlightDelay = 0.2f;
constexpr float kFlightTime = 0.4f;
constexpr float kFlownIconLife = 0.3f;
// Covers the whole flight: 0.2 s delay, 0.4 s flight and 0.3 s for the flown icon make 0.9 s, well
// inside 2 s.
constexpr float kWaitForFlight = 2.0f;
constexpr float kCornerInset = 200.0f;
// How far the text moves down when the popup has no task, and the gap
// between the task icon and its text.
constexpr float kTextDropWithoutTask = 20.0f;
constexpr float kTaskIconGap = 10.0f;

std::shared_ptr<engine::Sprite> LoadSprite(engine::World& world, const std::string& path) {
  return world.resources().Load<engine::Sprite>(path);
}

}  // namespace

PopupController::PopupController() {
  engine::Operations::Register("OpenPopup", &PopupController::OpenPopup);
  engine::Operations::Register("OnButtonPress", &PopupController::OnButtonPress);
  engine::Operations::Register("OnButtonAnimation", &PopupController::OnButtonAnimation);
  engine::Operations::Register("ClosePopup", &PopupController::ClosePopup);
  engine::Operations::Register("OnAnimationClose", &PopupController::OnAnimationClose);
  engine::Operations::Register("DestroyPopup", &PopupController::DestroyPopup);
  engine::Operations::Register("MoveTaskIcon", &PopupController::MoveTaskIcon);
}

void PopupController::popupID(int value) {
  if (id == 0) id = value;
}

template <class T>
T* PopupController::Part(const char* name) {
  // A template without this part gives nullptr, so the code that fills the popup tests each part
  // before use.
  if (!children().Contains(name)) return nullptr;
  engine::GameObject* part = children().at(name);
  return part ? part->GetComponent<T>() : nullptr;
}

void PopupController::Awake() {
  animator = GetComponent<engine::Animator>();
  avatar = Part<engine::Image>("AvatarIcon");
  mainText = Part<engine::RichText>("MainText");
  taskIcon = Part<engine::Image>("TaskIcon");
  taskText = Part<engine::RichText>("TaskText");
  button = Part<engine::Button>("Button");
  gameObject()->SetActive(false);
}

void PopupController::OnDestroy() {
  // A popup that goes while its icon flies (a scene change) takes the icon,
  // which no longer lies below it, along.
  if (flightListener_ && taskIcon) world().Destroy(taskIcon->gameObject());
  StopWatchingFlight();
}

void PopupController::OpenPopup() {
  // Id 0 means none was set: the popup stays hidden and "opened" is not reported.
  if (id == 0) return;
  gameObject()->SetActive(true);
  pdata = G::O->Dictionary->GetRowData<DictTypes::Popups>(id);
  if (auto sprite = LoadSprite(world(), SpritesCatalog::Folders::chars + pdata->icon))
    if (avatar) avatar->SetSprite(sprite);
  const std::string text = G::O->L10n->GetText<L10nTypes::Popups>(pdata->main_text_id);
  if (mainText) mainText->SetText(text);
  if (pdata->target_id <= 0) {
    if (children().Contains("Task")) children().at("Task")->SetActive(false);
    if (mainText) {
      engine::Transform* place = mainText->transform();
      engine::Vector3 position = place->localPosition();
      // Relative to the template's place: a text at y 50 goes to 30.
      position.y -= kTextDropWithoutTask;
      place->SetLocalPosition(position);
    }
  } else {
    targetData = G::O->Dictionary->GetRowData<DictTypes::Targets>(pdata->target_id);
    const std::string task = G::O->L10n->GetText<L10nTypes::Targets>(targetData->target_text_id);
    float width = 0.0f;
    if (taskText) {
      taskText->SetText(task);
      // Measured after the text is set, as the icon's place depends on it: a width of 120 puts the
      // icon at x = -60 - 10 = -70. Without a task text the width stays 0 and x is -10.
      width = taskText->preferredWidth();
    }
    if (taskIcon) {
      const std::string path = TaskIconFolder(targetData->target_type) + targetData->target_icon;
      if (auto sprite = LoadSprite(world(), path)) taskIcon->SetSprite(sprite);
      // Just left of the centred text.
      taskIcon->transform()->SetLocalPosition({-(width / 2.0f) - kTaskIconGap, 0.0f, 0.0f});
    }
  }
  if (animator) animator->SetBool("IsReady", true);
  // Subscribers run inside this call, so an exception from one of them leaves OpenPopup here, with
  // the popup already filled.
  Report("opened");
  if (G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("popup");
}

// Both ends count as items: 31 and 34 give the equip folder, 30 and 35 the targets folder.
const std::string& PopupController::TaskIconFolder(int targetType) {
  return targetType >= 31 && targetType <= 34 ? SpritesCatalog::Folders::equip
                                              : SpritesCatalog::Folders::targets;
}

void PopupController::OnButtonPress() {
  if (pressed_) return;
  pressed_ = true;
  // The popup closes when the press animation sends "ended"; without an animator on the button
  // that event is raised here directly.
  engine::Animator* pressAnimation = button ? button->GetComponent<engine::Animator>() : nullptr;
  if (pressAnimation)
    pressAnimation->Play("ButtonPress", -1, 0.0f);
  else
    OnButtonAnimation("ended");
}

void PopupController::OnButtonAnimation(std::string phase) {
  if (phase == "ended") ClosePopup();
}

// The flight must start before the closing animation is asked for: it sets waitBeforDestroy, which
// DestroyPopup reads once "closed" is reported. Without an animator that report comes within this
// very call.
void PopupController::ClosePopup() {
  if (closing_) return;
  closing_ = true;
  if (targetData && targetData->target_type == kWaypointTask) MoveTaskIcon();
  if (animator)
    animator->SetBool("IsUsed", true);
  else
    OnAnimationClose("ended");
}

void PopupController::OnAnimationClose(std::string phase) {
  // Other phases are ignored, and so is a second "ended", which would otherwise make subscribers
  // handle one popup's closing twice.
  if (phase != "ended" || closedReported_) return;
  closedReported_ = true;
  // Closed for the player: while it waits to be destroyed (the task icon's
  // flight) its background lets taps through to what lies under it.
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  Report("closed");
}

void PopupController::Report(const std::string& actionName) {
  PopupActionListeners.ForEach([&](const auto& listener) { listener(actionName, this); });
}

void PopupController::DestroyPopup() {
  // A negative wait counts as 0.
  world().Destroy(gameObject(), waitBeforDestroy > 0.0f ? waitBeforDestroy : 0.0f);
}

void PopupController::MoveTaskIcon() {
  engine::GameObject* gui = world().Find(kGuiLayer);
  // Leaving here keeps waitBeforDestroy as it was, so a popup whose icon cannot fly is not held
  // back. A set flightListener_ means that a flight is already under way.
  if (!gui || !taskIcon || flightListener_) return;
  engine::Transform* icon = taskIcon->transform();
  icon->SetParent(gui->transform(), true);
  if (auto* clip = taskIcon->GetComponent<engine::Animation>()) clip->Play();
  waitBeforDestroy = kWaitForFlight;
  engine::Ref<PopupController> self(this);
  // Subscribed before the tween starts, so its completion cannot be missed.
  flightListener_ = TransitionEvent([self](const std::string& name, engine::GameObject* obj) {
    if (PopupController* popup = self.get()) popup->OnTaskIconMoved(name, obj);
  });
  Transition::completedEvent().Add(*flightListener_);
  engine::Rect area;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(gui->transform())) area = rect->rect();
  // Counted in the layer's own rectangle, since the icon is now its child: with xMax 960 and yMax
  // 540 the icon lands at (760, 340).
  const engine::Vector3 corner{area.xMax() - kCornerInset, area.yMax() - kCornerInset, 0.0f};
  StartRoutine(Transition::MoveLocal(icon, corner, kFlightTime, kFlightDelay));
}

void PopupController::OnTaskIconMoved(const std::string& transName, engine::GameObject* obj) {
  (void)transName;
  // The completion event is shared by the game's transitions, so those of other objects are passed
  // over.
  if (!taskIcon || obj != taskIcon->gameObject()) return;
  // From here OnDestroy leaves the icon alone; its removal is scheduled on the next line.
  StopWatchingFlight();
  world().Destroy(obj, kFlownIconLife);
}

void PopupController::StopWatchingFlight() {
  // Nothing to do when no flight is watched, so OnDestroy may call this after the flight has
  // already ended.
  if (!flightListener_) return;
  Transition::completedEvent().Remove(*flightListener_);
  flightListener_.reset();
}
