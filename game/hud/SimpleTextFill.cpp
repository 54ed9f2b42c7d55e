/*
 * Builds the whole label text afresh from the metrics store at each call. It does not follow the
 * variable, so code that changes the value while the label is enabled has to call forceUpdate
 * itself.
 */
#include "game/hud/SimpleTextFill.h"

#include "engine/ui/TextGraphic.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"

void SimpleTextFill::OnEnable() {
  forceUpdate();
}

void SimpleTextFill::forceUpdate() {
  if (VariablesKey.empty()) return;
  auto* label = GetComponent<engine::TextGraphic>();
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  if (!label || !metrics) return;
  DataVariable variable;
  try {
    variable = metrics->GetVariable(VariablesKey);
  } catch (const DataManagerException& missing) {
    world().log().Warning(std::string("SimpleTextFill: ") + missing.what() + "; the text stays");
    return;
  }
  // A null and an empty text count alike, so even the type String falls back to the number.
  const bool noText = !variable.text || variable.text->empty();
  const std::string shown = noText || VariableType == varType::Number
                                ? CountToText(static_cast<float>(variable.number))
                                : *variable.text;
  label->SetText(prefix + shown + postfix);
}
