/*
 * Shows a percentage as text and as the offset of a fill image. Awake finds the two children that
 * SetValue writes to, while Start only captions the title, so a missing title or text does not
 * affect the value.
 */
#include "game/ui/BuildingBar.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/l10n/LocalizationManager.h"

namespace {

constexpr const char* kValue = "BuildingBarValue";
constexpr const char* kFill = "BuildingBarFill";
constexpr const char* kTitle = "BuildingBarTitle";

}  // namespace

void BuildingBar::Awake() {
  valueLabel = GetMegaChild(kValue, gameObject());
  fill = GetMegaChild(kFill, gameObject());
}

void BuildingBar::Start() {
  ::MegaObject* title = GetMegaChild(kTitle, gameObject());
  engine::TextGraphic* caption = title ? title->textMesh() : nullptr;
  if (!caption) return;
  if (!G::O || !G::O->L10n) {
    world().log().Warning("BuildingBar: no texts for its title");
    return;
  }
  // A missing text throws; it is caught here so that only the caption is lost.
  try {
    caption->SetText(G::O->L10n->GetText("completed"));
  } catch (const LocalizationManagerException& e) {
    world().log().Warning(std::string("BuildingBar: ") + e.what());
  }
}

void BuildingBar::SetValue(int shown) {
  if (shown < 0 || shown > 100) return;
  value = shown;
  // A bar built in code gets its children after it is made.
  if (!valueLabel || !fill) Awake();
  if (::MegaObject* label = valueLabel.get())
    if (engine::TextGraphic* text = label->textMesh()) text->SetText(std::to_string(shown) + "%");
  ::MegaObject* bar = fill.get();
  engine::RectTransform* rect = bar ? bar->rectTransform() : nullptr;
  if (!rect) return;
  // With a fill 200 wide, 25 gives x = 50, 0 gives 0 and 100 gives 200.
  rect->SetAnchoredPosition({rect->rect().width * static_cast<float>(shown) / 100.0f, 0.0f});
}
