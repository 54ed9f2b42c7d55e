/*
 * Nothing is made until both the template and the active parent are found, so the first two
 * failures leave the scene as it was; the mode then reaches the window through the prompt
 * component on it.
 */
#include "game/inventory/NoMoneyPrompt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

void NoMoneyPrompt::Show(engine::World& world, int mode, const char* parent) {
  const std::string what = "no-money window (mode " + std::to_string(mode) + ")";
  const auto prefab = world.resources().LoadTemplate(kTemplate);
  if (!prefab) {
    world.log().Info(std::string("No ") + what + ": there is no template " + kTemplate);
    return;
  }
  engine::GameObject* windows = world.Find(parent);
  if (!windows) {
    world.log().Info(std::string("No ") + what + ": there is no active " + parent);
    return;
  }
  engine::GameObject* made = world.Instantiate(*prefab, windows);
  auto* prompt = made->GetComponent<NoMoneyPrompt>();
  // Whether the prompt is there shows only on the made copy, so this exit has a window to remove.
  if (!prompt) {
    world.log().Error(std::string("No ") + what + ": the template " + kTemplate +
                      " has no no-money window on it");
    world.Destroy(made);
    return;
  }
  prompt->Open(mode);
}
