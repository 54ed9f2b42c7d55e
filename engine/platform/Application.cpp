/*
 * Turns reported focus and pause changes into one round of calls each, dropping reports that match
 * the current state. Focus is stored here, while the pause state lives in the world.
 */
#include "engine/platform/Application.h"

#include "engine/core/World.h"
#include "engine/platform/ApplicationFocusReceiver.h"

namespace engine {

Application& Application::Of(World& world) {
  return world.GetService<Application>();
}

bool Application::paused() const {
  return world_.applicationPaused();
}

void Application::SetFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  // Stored before anyone is told, so receivers that read hasFocus() see the new value.
  hasFocus_ = hasFocus;
  // Collect first: a receiver may create or destroy objects while it is told.
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* behaviour : world_.FindObjectsOfType<Behaviour>()) {
    if (dynamic_cast<ApplicationFocusReceiver*>(behaviour)) receivers.emplace_back(behaviour);
  }
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* behaviour = ref.get();
    // A receiver told earlier in this loop may have destroyed, disabled or deactivated this one.
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    auto* receiver = dynamic_cast<ApplicationFocusReceiver*>(behaviour);
    world_.Guard(behaviour, "OnApplicationFocus", [&] { receiver->OnApplicationFocus(hasFocus); });
  }
  focusListeners_.ForEach([&](const auto& listener) {
    // Listeners belong to no behaviour, hence the null owner.
    world_.Guard(nullptr, "OnApplicationFocus", [&] { listener(hasFocus); });
  });
}

void Application::SetPaused(bool paused) {
  if (paused == world_.applicationPaused()) return;
  world_.SetApplicationPaused(paused);
  pauseListeners_.ForEach([&](const auto& listener) {
    world_.Guard(nullptr, "OnApplicationPause", [&] { listener(paused); });
  });
}

}  // namespace engine
