/*
 * Fills the loading screen and moves it along while a scene loads. Awake registers a progress
 * listener and OnDestroy removes it. Start picks a picture with its text, writes the version,
 * draws a shuffled set of tips and shows the first. OnLoadingProgress then slides the bar,
 * advances the tips and starts the fade-out at full progress. The incident date lives in the
 * metrics store as UTC text, written by DateText and read back by ReadDateText.
 */
#include "game/scenes/LoadingSceneAgent.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/l10n/LocalizationManager.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/Transition.h"

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// The search goes on after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: find would match it at every step and the loop
// would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// The percentage as a float's general number form shows it: seven significant
// digits, so that 0.3 of the load reads "30" and not the float's 30.000002.
std::string PercentText(float progress) {
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, progress * 100.0f, std::chars_format::general, 7);
  return std::string(text, written.ptr);
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
  // February stands at 29 here and is cut to 28 outside leap years: 2000 is a leap year, 2100 is
  // not.
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && !leap ? 28 : kDays[month - 1]);
}

}  // namespace

// The offset of 0 and the closing "Z" belong together: ReadDateText takes "Z" as UTC, so a stored
// date survives a change of the device's time zone.
std::string LoadingSceneAgent::DateText(std::int64_t unixSeconds) {
  const auto parts = engine::ToDateTime(unixSeconds, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", parts.year, parts.month,
                parts.day, parts.hour, parts.minute, parts.second);
  return text;
}

// Tries three written forms in turn. Text without a "Z" is taken as local time at
// utcOffsetSeconds. Leftover characters or an impossible date, such as 30 February, give nullopt.
std::optional<std::int64_t> LoadingSceneAgent::ReadDateText(const std::string& text,
                                                            std::int32_t utcOffsetSeconds) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  const char* s = text.c_str();
  // The stored form, with "T" or a blank between date and time.
  char sep = 0;
  // %n is not counted in sscanf's result, so 7 means six numbers and the separator. It leaves in
  // used the place where the scan stopped, which is how trailing text is noticed.
  if (std::sscanf(s, "%4d-%2d-%2d%c%2d:%2d:%2d%n", &year, &month, &day, &sep, &hour, &minute,
                  &second, &used) == 7 &&
      (sep == 'T' || sep == ' ')) {
    const char* rest = s + used;
    std::int32_t offset = utcOffsetSeconds;
    if (*rest == 'Z') {
      offset = 0;
      ++rest;
    }
    if (*rest != '\0' || !ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    return engine::FromDateTime(year, month, day, hour, minute, second, offset);
  }
  // "27.12.2026 8:00:00"
  used = 0;
  if (std::sscanf(s, "%2d.%2d.%4d %2d:%2d:%2d%n", &day, &month, &year, &hour, &minute, &second,
                  &used) == 6 &&
      s[used] == '\0') {
    if (!ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    return engine::FromDateTime(year, month, day, hour, minute, second, utcOffsetSeconds);
  }
  // "12/27/2026 8:00:00 AM"
  used = 0;
  char half[3] = {0, 0, 0};
  // The scan set also lets through "MA" or a single "A", hence the exact comparison afterwards.
  if (std::sscanf(s, "%2d/%2d/%4d %2d:%2d:%2d %2[AMP]%n", &month, &day, &year, &hour, &minute,
                  &second, half, &used) == 7 &&
      s[used] == '\0' && (std::strcmp(half, "AM") == 0 || std::strcmp(half, "PM") == 0)) {
    // Has to come before the conversion, since the remainder would turn an hour of 13 into a valid
    // 1.
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 8 PM becomes 20.
    hour = hour % 12 + (half[0] == 'P' ? 12 : 0);
    if (!ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    return engine::FromDateTime(year, month, day, hour, minute, second, utcOffsetSeconds);
  }
  return std::nullopt;
}

void LoadingSceneAgent::Awake() {
  if (!G::O || !G::O->SceneLoader) return;
  // The listener holds a Ref instead of a bare this, so a progress call arriving after this
  // component is gone does nothing.
  engine::Ref<LoadingSceneAgent> self(this);
  listener_ = G::O->SceneLoader->AddProgressListener([self](const std::string& scene, float value) {
    if (LoadingSceneAgent* agent = self.get()) agent->OnLoadingProgress(scene, value);
  });
}

void LoadingSceneAgent::OnDestroy() {
  // The globals are checked again because they may be gone by the time this component is
  // destroyed.
  if (listener_ && G::O && G::O->SceneLoader) G::O->SceneLoader->RemoveProgressListener(*listener_);
  listener_.reset();
}

// Looks at each root before its descendants and returns the first match, or null. The walk over
// descendants is not broken off, so the test on found keeps a later namesake from replacing the
// first.
engine::GameObject* LoadingSceneAgent::FindInScene(const std::string& name) const {
  engine::Scene* scene = gameObject()->scene();
  if (!scene) return nullptr;
  for (engine::GameObject* root : scene->roots()) {
    if (!root) continue;
    if (root->name() == name) return root;
    engine::GameObject* found = nullptr;
    root->ForEachDescendant([&](engine::GameObject& go) {
      if (!found && go.name() == name) found = &go;
    });
    if (found) return found;
  }
  return nullptr;
}

void LoadingSceneAgent::SetLabel(engine::GameObject* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->GetComponent<engine::TextGraphic>()) label->SetText(text);
}

// Returns the incident time and sets picture to the screen to show. The date is written back to
// the metrics whenever it was missing, unreadable or too recent.
std::int64_t LoadingSceneAgent::IncidentDate(int& picture) {
  DataManager& metrics = *G::O->Metrics;
  const engine::Clock& clock = world().clock();
  const std::int64_t now = clock.now();
  // The days are added, so a past date needs a negative incidentDaysAgo: -3 gives 259200 seconds
  // before now.
  const std::int64_t fresh = now + static_cast<std::int64_t>(incidentDaysAgo) * kDay;
  const DataVariable stored = metrics.GetVariable("incident_date");
  picture = 0;
  // With no stored date, picture stays 0, the one screen whose text has the date filled in by
  // Start.
  if (!stored.text || stored.text->empty()) {
    metrics.SetVariable("incident_date", DateText(fresh));
    return fresh;
  }
  std::int64_t incident = fresh;
  if (auto read = ReadDateText(*stored.text, clock.utcOffsetSeconds())) {
    incident = *read;
  } else {
    metrics.SetVariable("incident_date", DateText(fresh));
  }
  // Whole-day division cuts the remainder: 172799 seconds count as 1 day and the date is renewed,
  // 172800 count as 2 and it is kept. A date in the future is renewed as well.
  if ((now - incident) / kDay <= 1) {
    incident = fresh;
    metrics.SetVariable("incident_date", DateText(fresh));
  }
  const std::size_t count = screens.size();
  picture = count > 0 ? static_cast<int>(world().random().Index(count)) : 0;
  return incident;
}

void LoadingSceneAgent::Start() {
  if (engine::GameObject* content = FindInScene("Content"))
    canvas = content->GetComponent<engine::CanvasGroup>();
  // Has to precede IncidentDate, which uses the metrics store without a check of its own.
  if (!G::O || !G::O->Metrics || !G::O->Dictionary || !G::O->L10n)
    throw engine::EngineException("The loading screen needs the data stores");
  LocalizationManager& l10n = *G::O->L10n;

  int picture = 0;
  const std::int64_t incident = IncidentDate(picture);
  currScreenIndex = picture;
  if (picture >= 0 && static_cast<std::size_t>(picture) < screens.size()) {
    // Picture k is the dictionary's loading screen k + 1, whose text row it names.
    const auto screenRow = G::O->Dictionary->GetRowData<DictTypes::LoaderMain>(picture + 1);
    std::string text = l10n.GetText<L10nTypes::LoaderMain>(screenRow->text_id);
    // Only the first picture's text gets its date marks replaced, with the incident shown in local
    // time.
    if (picture == 0) {
      const auto parts = world().clock().ToLocal(incident);
      const auto months = l10n.GetText("months_2", true);
      // Months count from 1 and the list from 0. If the list is too short, the name is left empty.
      const std::string month = static_cast<std::size_t>(parts.month - 1) < months.size()
                                    ? months[static_cast<std::size_t>(parts.month - 1)]
                                    : std::string();
      ReplaceAll(text, "%D", std::to_string(parts.day));
      ReplaceAll(text, "%M", month);
      ReplaceAll(text, "%Y", std::to_string(parts.year));
    }
    if (engine::GameObject* screen = screens[static_cast<std::size_t>(picture)].get()) {
      SetLabel(GetChild("CommentText", screen), text);
      screen->SetActive(true);
    }
  }

  const std::string version = G::O->Settings ? G::O->Settings->appVersion : std::string();
  const int userID = G::O->Variables ? G::O->Variables->userID : 0;
  SetLabel(FindInScene("VersionText"),
           "Version: " + version + " User ID:" + std::to_string(userID));

  if (engine::GameObject* item = loadingItem.get())
    if (auto* image = item->GetComponent<engine::Image>())
      StartRoutine(Transition::Blink(image, 0.5f));

  // Half the tips (rounded up), in random order: fewer repeats of a short list.
  auto rows = G::O->Dictionary->GetTableData<DictTypes::LoaderMini>();
  loadingItemsNames.clear();
  // Each pass adds one tip and removes its row, so none is drawn twice and the two sizes meet
  // halfway: 5 rows stop at 3 tips with 2 rows left.
  while (loadingItemsNames.size() < rows.size()) {
    const std::size_t pick = world().random().Index(rows.size());
    const auto& row = rows[pick];
    loadingItemsNames.push_back(l10n.GetText<L10nTypes::LoaderMini>(row->text_id));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pick));
  }

  if (engine::GameObject* item = loadingItem.get())
    if (engine::GameObject* label = GetChild("ItemText", item))
      loadingItemLabel = label->GetComponent<engine::TextGraphic>();
  // Needs loadingItemLabel from the lines above; with no tips it does nothing.
  ShowTip(0);
  // Tip 0 is already on screen, so the progress handler should act only from index 1 on.
  currLoadingItemIndex = 1;

  SetLabel(FindInScene("MadeInText"), l10n.GetText("made_in"));
}

void LoadingSceneAgent::ShowTip(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= loadingItemsNames.size()) return;
  if (engine::TextGraphic* label = loadingItemLabel.get())
    label->SetText(loadingItemsNames[static_cast<std::size_t>(index)]);
}

void LoadingSceneAgent::OnLoadingProgress(const std::string& sceneName, float value) {
  (void)sceneName;
  // Skips repeated values, so a second report of full progress in a row does not start another
  // fade.
  if (value == progress) return;
  progress = value;
  if (engine::GameObject* bar = loadingBar.get()) {
    // The fill slides in from the left: at 0.25 it stands at -0.75 of kBarWidth, at 1 it reaches
    // 0.
    if (engine::GameObject* fill = GetChild("BarFill", bar))
      fill->transform()->SetLocalPosition(engine::Vector3(-kBarWidth * (1.0f - value), 0.0f, 0.0f));
    if (auto* label = bar->GetComponentInChildren<engine::RichText>(true)) {
      std::string loadingText = G::O && G::O->L10n ? G::O->L10n->GetText("loading") : std::string();
      label->SetText(loadingText + "..." + PercentText(value) + "%");
    }
  }
  // Progress may arrive before Start has filled the list; d is then -1, which ShowTip ignores.
  const int tips = static_cast<int>(loadingItemsNames.size());
  // With 5 tips, 0.4 gives round(2) - 1 = 1, the second tip, and 1.0 gives 4, the last.
  const int d = engine::RoundToInt(value * static_cast<float>(tips)) - 1;
  if (d >= currLoadingItemIndex) {
    currLoadingItemIndex = d;
    ShowTip(d);
  }
  // The fade gets 70% of the loader's delay, 0.35 for a delay of 0.5, or zero without a loader.
  // canvas stays unset until Start finds "Content", and without it there is no fade.
  if (value >= 1.0f && canvas) {
    const float delay =
        G::O && G::O->SceneLoader ? G::O->SceneLoader->delayBeforHideLoadingScene : 0.0f;
    StartRoutine(Transition::FadeOut(canvas.get(), delay * 0.7f));
  }
}
