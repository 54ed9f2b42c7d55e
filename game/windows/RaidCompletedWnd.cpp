/*
 * Credits a raid's prizes and then plays its results as a chain of timed steps. Open stores the
 * totals, and Start turns them into stars and credits before it touches the window's parts. From
 * the opening event on, each step starts the next: the count-up, the stars through ActivateStar,
 * the prizes in OnAllStarsDone, the tap in OnPrizesClick and finally the close event. The steps
 * share starsNum, isPremiumActive and the totals, so these must be settled before the window
 * opens.
 */
#include "game/windows/RaidCompletedWnd.h"

#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TextGraphic.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/ui/ClickHandler.h"
#include "game/ui/Transition.h"
#include "game/windows/RaidStar.h"

namespace {

constexpr const char* kPrizes[] = {"XPPrize", "MoneyPrize"};
constexpr const char* kPremiumPrize = "PremMoneyPrize";

// A null part or one without a text is passed over, so a missing label does not stop the window.
void SetText(::MegaObject* part, const std::string& text) {
  if (auto* label = part ? part->GetComponent<engine::TextGraphic>() : nullptr)
    label->SetText(text);
}

std::string TwoDigits(std::int64_t value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

// prizesTapped_ is left out on purpose of the list: it keeps its default of false, so a copy can
// take its own tap.
RaidCompletedWnd::RaidCompletedWnd(const RaidCompletedWnd& other)
    : Window(other),
      digitsTimeUpdate(other.digitsTimeUpdate),
      starsNum(other.starsNum),
      isPremiumActive(other.isPremiumActive),
      kills(other.kills),
      hp(other.hp),
      seconds(other.seconds),
      xp(other.xp),
      money(other.money) {}

void RaidCompletedWnd::Awake() {
  eventOpen.Add([this](Window* wnd) { OnWindowOpen(wnd); });
  eventClose.Add([this](Window* wnd) { OnWindowClose(wnd); });
}

void RaidCompletedWnd::Open(const HeroEvent& ev) {
  // The totals are stored before the base call, since the opening listeners and Start read them.
  kills = ev.killedEnemies;
  hp = ev.wastedHP;
  seconds = ev.raidTime;
  xp = ev.exp;
  money = ev.money;
  Window::Open();
}

void RaidCompletedWnd::Start() {
  // Stays false if there is no store or the variable lookup throws.
  isPremiumActive = false;
  if (G::O && G::O->Metrics) {
    try {
      // Whole seconds: the second premium ends in is no longer premium.
      const auto end = static_cast<std::int64_t>(G::O->Metrics->GetVariable("premium_end").number);
      isPremiumActive = end > Utils::UNIXTime::Now();
    } catch (const DataManagerException&) {
      // A player file without the variable has never bought premium.
    }
  }
  CalculateStarsNumber();
  // Credited before any part of the window is looked up, so a broken window
  // cannot lose the raid's prizes.
  const int factor = isPremiumActive ? 2 : 1;
  EnrollPrizes(factor);
  world().log().Info("RAID RESULTS: kills " + std::to_string(kills) + ", wasted hp " +
                     std::to_string(hp) + ", time " + std::to_string(seconds) + " s, stars " +
                     std::to_string(starsNum) + "; credited xp " + std::to_string(factor * xp) +
                     ", money " + std::to_string(factor * money));
  Initialize();
  SetPrizes();
  engine::Ref<RaidCompletedWnd> self(this);
  GetChild<ClickHandler>("PrizesSection")->onClick.AddListener([self](engine::PointerEventData&) {
    if (self) self->OnPrizesClick();
  });
}

// Awards 6 - k stars for the smallest k from 1 to 5 with k * total >= seconds, as the integer
// quotient is zero below that. With total 30 in 100 seconds, k = 3 gives 90 / 100 = 0 and k = 4
// gives 120 / 100 = 1, so 2 stars. Earning at least one per second gives 5; less than a fifth of
// that gives 0.
int RaidCompletedWnd::StarsFor(std::int64_t total, std::int64_t seconds) {
  if (seconds <= 0) return total > 0 ? 5 : 0;
  for (std::int64_t k = 1; k <= 5; ++k)
    if (k * total / seconds > 0) return static_cast<int>(6 - k);
  return 0;
}

void RaidCompletedWnd::CalculateStarsNumber() {
  // One operand is widened first, so the sum is made in 64 bits and cannot overflow an int.
  starsNum = StarsFor(static_cast<std::int64_t>(xp) + money, seconds);
}

void RaidCompletedWnd::SetPrizes() {
  // Scale zero is the starting point from which OnAllStarsDone grows the prizes to 1.
  for (const char* prize : {kPrizes[0], kPrizes[1], kPremiumPrize})
    GetChild(prize)->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  SetText(GetMegaChild("XPPrizeValue"), std::to_string(xp));
  SetText(GetMegaChild("MoneyPrizeValue"), std::to_string(money));
  // Both premium blocks contain a part of the same name, so each lookup is limited to its block.
  for (const char* block : {"PremMoneyPrizeDef", "PremMoneyPrizeActive"})
    SetText(GetMegaChild("MonyePrizeValue", GetMegaChild(block)), std::to_string(money));
  GetChild("Plus")->SetActive(false);
}

void RaidCompletedWnd::EnrollPrizes(int factor) {
  PlayerData* player = G::O ? G::O->PlayerData.get() : nullptr;
  // Without a player the credit is skipped with a warning and the window still plays through.
  if (!player) {
    world().log().Warning("RaidCompletedWnd: no player state; the raid's prizes are not credited");
    return;
  }
  player->changeExp(factor * xp);
  player->changeMoney(factor * money);
}

void RaidCompletedWnd::OnWindowOpen(Window*) {
  if (G::O && G::O->SimpleAudioManager) G::O->SimpleAudioManager->PlayOneShot("slot_machin");
  UpdateDigitsValue(GetMegaChild("KillsValueDigits"), kills, false);
  UpdateDigitsValue(GetMegaChild("HPValueDigits"), hp, false);
  UpdateDigitsValue(GetMegaChild("TimeValueDigits"), seconds, true);
  // The wait equals the length of the count-up, so the first star bounces as the digits reach
  // their totals.
  PerformWithDelay(digitsTimeUpdate,
                   [this] { ActivateStar(1, starsNum, [this] { OnAllStarsDone(); }); });
}

// Pads the minutes below 600 seconds, that is below ten minutes: 75 reads "01:15" and 605 reads
// "10:05". Minutes are not turned into hours, so 3600 reads "60:00".
std::string RaidCompletedWnd::TimeText(std::int64_t value) {
  if (value < 0) value = 0;
  const std::int64_t minutes = value / 60;
  return (value < 600 ? "0" : "") + std::to_string(minutes) + ":" + TwoDigits(value % 60);
}

void RaidCompletedWnd::UpdateDigitsValue(::MegaObject* digits, int value, bool isTime) {
  // The count-up runs over many frames, so the label is held by a Ref and checked at each step.
  engine::Ref<::MegaObject> target(digits);
  StartRoutine(Transition::Any(
      0.0f, static_cast<float>(value), digitsTimeUpdate, [target, isTime](float v, float) {
        if (!target) return;
        // The cast drops the fraction, so a number appears only once the count has fully reached
        // it.
        const auto shown = static_cast<std::int64_t>(v);
        SetText(target.get(), isTime ? TimeText(shown) : std::to_string(shown));
      }));
}

// Calls itself through the star's event: with starsCount 3 it goes 1, 2, 3 and then runs the
// callback. Every early way out also runs the callback, because the prizes and the tap that closes
// the window hang on it.
void RaidCompletedWnd::ActivateStar(int starID, int starsCount,
                                    std::function<void()> OnAllStarsActivated) {
  if (starsCount <= 0) {
    OnAllStarsActivated();
    return;
  }
  const std::string name = "Star" + std::to_string(starID);
  // The name is tested first so that an absent star takes the warning path below.
  engine::GameObject* object = children().Contains(name) ? GetChild(name) : nullptr;
  RaidStar* star = object ? object->GetComponent<RaidStar>() : nullptr;
  engine::Animator* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  if (!star || !animator) {
    world().log().Warning("RaidCompletedWnd: no star \"" + name +
                          "\" with its animator; the prizes come at once");
    OnAllStarsActivated();
    return;
  }
  engine::Ref<RaidCompletedWnd> self(this);
  // The id is known only after Add returns, yet the listener needs it to remove itself; the shared
  // holder is filled in afterwards and read when the star lights.
  auto listener = std::make_shared<engine::ListenerId>(0);
  *listener = star->EventActivated.Add(
      [self, listener, starID, starsCount, done = std::move(OnAllStarsActivated)](RaidStar* lit) {
        // A star lights once for the chain, whatever its clip does next.
        lit->EventActivated.Remove(*listener);
        if (!self) return;
        if (starID >= starsCount)
          done();
        else
          self->ActivateStar(starID + 1, starsCount, done);
      });
  // Triggered after the listener is in place, so the activation cannot be missed.
  animator->SetTrigger("Bounce");
}

void RaidCompletedWnd::OnAllStarsDone() {
  for (const char* prize : kPrizes)
    StartRoutine(Transition::Scale(GetChild(prize)->transform(), 1.0f, kPrizesGrowTime));
  engine::Ref<RaidCompletedWnd> self(this);
  Transition::Properties grow;
  grow.transform = GetChild(kPremiumPrize)->transform();
  grow.scaleFactor = 1.0f;
  grow.time = kPrizesGrowTime;
  // All three prizes grow for the same time, so the end of this one stands for the end of all. It
  // is grown even without premium, because its completion is what enables the tap and shows
  // "Plus".
  grow.completeListener = TransitionEvent([self](const std::string&, engine::GameObject*) {
    if (!self) return;
    if (auto* handler = self->GetChild<ClickHandler>("PrizesSection"))
      handler->disableHandler = false;
    self->world().log().Info("RAID RESULTS: the prizes are out");
    self->GetChild("Plus")->SetActive(true);
    for (const char* prize : kPrizes) self->PlayClip(prize);
    // Premium only decides whether the third prize is switched on and its clip played.
    if (self->isPremiumActive) {
      self->GetChild(kPremiumPrize)->SetActive(true);
      self->PlayClip(kPremiumPrize);
    }
  });
  StartRoutine(Transition::Scale(std::move(grow)));
}

void RaidCompletedWnd::PlayClip(const char* part) {
  if (auto* clip = GetChild(part)->GetComponent<engine::Animation>()) clip->Play();
}

void RaidCompletedWnd::StopClip(const char* part) {
  if (auto* clip = GetChild(part)->GetComponent<engine::Animation>()) clip->Stop();
}

void RaidCompletedWnd::OnPrizesClick() {
  // The flag is never cleared, so the shrinking and closing start once per window, even if a
  // further click gets through.
  if (prizesTapped_) return;
  prizesTapped_ = true;
  if (auto* handler = GetChild<ClickHandler>("PrizesSection")) handler->disableHandler = true;
  // The clips begun after the growth are stopped before the shrinking starts.
  for (const char* prize : {kPrizes[0], kPrizes[1], kPremiumPrize}) StopClip(prize);
  for (const char* prize : kPrizes)
    StartRoutine(Transition::Scale(GetChild(prize)->transform(), 0.0f, kPrizesShrinkTime));
  engine::Ref<RaidCompletedWnd> self(this);
  Transition::Properties shrink;
  shrink.transform = GetChild(kPremiumPrize)->transform();
  shrink.scaleFactor = 0.0f;
  shrink.time = kPrizesShrinkTime;
  // The window closes when the shrinking ends, not at the tap.
  shrink.completeListener = TransitionEvent([self](const std::string&, engine::GameObject*) {
    if (self) self->Close();
  });
  StartRoutine(Transition::Scale(std::move(shrink)));
}

void RaidCompletedWnd::OnWindowClose(Window*) {
  // Without an event server the window closes and no event is raised.
  if (EventsServer* bus = G::O ? G::O->EventsServer.get() : nullptr)
    bus->Invoke(UpdateStatusEvent{.type = "RaidEndedClose"});
}
