/*
 * Runs a searchable chest that refills on a timer and keeps its prize and opening time in a
 * GenericChestsOpenTime row, so both outlast a restart. Start builds the key and the timer labels,
 * then ChestInit restores the state from the row or draws a first prize. When the search window
 * shows, the next prize is drawn and stored while the current loot stays on offer; when the search
 * ends, ResetChest loads that prize and starts the countdown. The object's tag tells whether the
 * chest is searchable or reloading.
 */
#include "game/inventory/GenericResourceHandler.h"

#include <charconv>
#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterServices.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"

namespace {

std::string TwoDigits(int value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

// The key is the scene name plus the squared distance from the world origin: (3, 0, 4) in a scene
// "Camp" gives "Camp25". Moving the chest or renaming its scene cuts it off from its stored row.
std::string GenericResourceHandler::ChestKey(const std::string& sceneName,
                                             const engine::Vector3& position) {
  // Seven significant digits with a point, whatever the machine's locale, so
  // that every start finds the same row.
  const float squared = glm::dot(position, position);
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, squared, std::chars_format::general, 7);
  return sceneName + std::string(text, written.ptr);
}

// Below a minute the bare seconds, 45 as "45"; up to 5940 minutes and seconds, 75 as "01:15";
// beyond that hours and minutes, 6000 as "01:40".
std::string GenericResourceHandler::ConvertTime(int secs) {
  constexpr int kHourFormFrom = 5940;
  if (secs > kHourFormFrom) {
    const int hours = secs / 3600;
    return TwoDigits(hours) + ":" + TwoDigits((secs - hours * 3600) / 60);
  }
  if (secs < 60) return std::to_string(secs);
  return TwoDigits(secs / 60) + ":" + TwoDigits(secs % 60);
}

std::int64_t GenericResourceHandler::Now() const {
  return world().clock().now();
}

void GenericResourceHandler::Start() {
  gameManager = LevelController::Of(world());
  const engine::Scene* active = world().scenes().GetActiveScene();
  chestID = ChestKey(active ? active->name() : std::string(), transform()->position());
  gameObject()->SetTag(kSearchableTag);
  Listen();
  const auto countdown = gameManager ? gameManager->CharacterTemplates().chestTimer
                                     : std::shared_ptr<engine::Template>();
  if (countdown) {
    float lift = kTimerLift;
    if (auto* collider = GetComponent<engine::Collider>())
      lift += collider->bounds().size().y * 0.5f;
    engine::GameObject* timer = world().Instantiate(
        *countdown, transform()->position() + engine::kUp * lift, engine::IdentityRotation());
    chestTimer = timer;
    std::vector<engine::TextLabel3D*> texts;
    for (engine::Transform* child : timer->transform()->children())
      if (auto* text = child->gameObject()->GetComponent<engine::TextLabel3D>())
        texts.push_back(text);
    if (!texts.empty()) chestTimerText = texts[0];
    if (texts.size() > 1) chestTimerText2 = texts[1];
  }
  // Comes last because it finds rows by chestID and shows or hides the timer made above.
  ChestInit();
}

void GenericResourceHandler::ChestInit() {
  const std::int64_t now = Now();
  bool found = false;
  bool ready = false;
  if (DataManager* metrics = character_services::Metrics()) {
    for (const auto& row : metrics->GetTableData<MetricsTypes::GenericChestsOpenTime>()) {
      if (row->chest_id != chestID) continue;
      found = true;
      AddItem(row->item_id);
      // An opening time equal to now still counts as waiting, with 0 s to go. Once one row is due,
      // later waiting rows no longer set the timer.
      if (now - row->open_time >= 1) {
        ready = true;
        chestCurrentTimer = 0;
      } else if (!ready) {
        chestCurrentTimer = static_cast<int>(row->open_time - now);
      }
    }
  }
  // The first row gets the present time as its opening time, so the chest is searchable at once
  // and offers the same prize on the next start.
  if (!found && !isNote) {
    const int prize = GenerateLootForChest();
    ready = true;
    if (!chestID.empty())
      if (DataManager* metrics = character_services::Metrics()) {
        auto row = std::make_shared<MetricsTypes::GenericChestsOpenTime>();
        row->open_time = static_cast<std::int32_t>(now);
        row->item_id = prize;
        row->chest_id = chestID;
        metrics->AddRowData(row);
      }
  }
  if (ready) {
    ShowTimer(false);
    gameObject()->SetTag(kSearchableTag);
  } else {
    ShowTimer(true);
    gameObject()->SetTag(kReloadingTag);
    // A countdown still running would decrement the same chestCurrentTimer, so the old one must
    // stop first.
    StopRoutine(kCountdown);
    StartRoutine(kCountdown, UpdateChest());
  }
  chestStatus = ChestStatus::Closed;
  if (!isNote) LogState();
}

void GenericResourceHandler::LogState() {
  const bool reloading = gameObject()->CompareTag(kReloadingTag);
  world().log().Info("chest " + name() + ": tagged " + gameObject()->tag() +
                     (reloading ? ", " + std::to_string(chestCurrentTimer) + " s to go (" +
                                      ConvertTime(chestCurrentTimer) + ")"
                                : std::string(", searchable")));
}

void GenericResourceHandler::StoreRows(int prize, std::int64_t openTime) {
  if (chestID.empty()) return;
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  for (const auto& row : metrics->GetTableData<MetricsTypes::GenericChestsOpenTime>()) {
    if (row->chest_id != chestID) continue;
    // The change goes into a copy, as the store's cached rows are shared. Existing rows are
    // rewritten; none is added here.
    auto rewritten = std::make_shared<MetricsTypes::GenericChestsOpenTime>(*row);
    rewritten->item_id = prize;
    rewritten->open_time = static_cast<std::int32_t>(openTime);
    metrics->UpdateRowData(rewritten);
  }
}

void GenericResourceHandler::ResetChest() {
  const std::int64_t now = Now();
  lootDrop.clear();
  int prize = 0;
  // The prize drawn when the window showed is already in the row, so it is reused; a fresh draw
  // happens only when none is waiting. Clearing prizeStored_ afterwards keeps one prize from
  // serving two refills.
  if (prizeStored_) {
    prize = storedPrize_;
    AddItem(prize);
  } else {
    prize = GenerateLootForChest();
  }
  prizeStored_ = false;
  // Stored again because the reload now counts from the end of the search: with a reload of 300 s,
  // a window shown at 1000 and closed at 1020, the opening time moves from 1300 to 1320.
  StoreRows(prize, now + chestReloadTime);
  chestCurrentTimer = chestReloadTime;
  ShowTimer(true);
  gameObject()->SetTag(kReloadingTag);
  chestStatus = ChestStatus::Closed;
  StopRoutine(kCountdown);
  StartRoutine(kCountdown, UpdateChest());
  LogState();
}

int GenericResourceHandler::GenerateLootForChest() {
  if (chestPrizes.empty()) return 0;
  const int prize = chestPrizes[world().random().Index(chestPrizes.size())];
  AddItem(prize);
  return prize;
}

engine::Routine GenericResourceHandler::UpdateChest() {
  // The count drops before it is shown, so from 3 the labels read 2, 1, 0 for a second each and
  // the chest turns searchable after 3 s.
  while (chestCurrentTimer > 0) {
    --chestCurrentTimer;
    const std::string shown = ConvertTime(chestCurrentTimer);
    if (chestTimerText) chestTimerText->SetText(shown);
    if (chestTimerText2) chestTimerText2->SetText(shown);
    co_await engine::Wait(1.0f);
  }
  ShowTimer(false);
  gameObject()->SetTag(kSearchableTag);
}

void GenericResourceHandler::ChestOpenClose(bool open) {
  chestStatus = open ? ChestStatus::Opened : ChestStatus::Closed;
}

void GenericResourceHandler::ShowTimer(bool shown) {
  if (chestTimer) chestTimer->SetActive(shown);
}

void GenericResourceHandler::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  if (ev.gameObject != gameObject()) return;
  if (ev.status == SearchCorpseEvent::Status::ShowWindow && !isNote) {
    // The draw must not touch the loot on offer: the prize waits in memory.
    std::vector<std::shared_ptr<MetricsTypes::Inventory>> offered = std::move(lootDrop);
    lootDrop.clear();
    storedPrize_ = GenerateLootForChest();
    lootDrop = std::move(offered);
    prizeStored_ = true;
    // Written before the search ends, so a chest abandoned midway comes back with the next prize,
    // not the one on offer.
    StoreRows(storedPrize_, Now() + chestReloadTime);
    return;
  }
  if (ev.status != SearchCorpseEvent::Status::EndSearch) return;
  lootDrop = ev.lootItems;
  SetOutline(false);
  // A note keeps what the search left in lootDrop; for other chests ResetChest clears the
  // leftovers first.
  if (!isNote) ResetChest();
}
