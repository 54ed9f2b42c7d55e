#include "game/ui/Window.h"

#include "engine/core/Color.h"
#include "engine/core/World.h"
#include "game/core/Utils.h"
#include "game/ui/Transition.h"

Window::~Window() = default;

// The template's parts; a missing one is a template error that the lookup reports by throwing.
// A part destroyed since the lookup map was made is missing too, not a null to step on.
::MegaObject* Window::Part(const char* name) {
  ::MegaObject* part = children().at(name);
  if (!part) throw engine::KeyNotFoundException(name);
  return part;
}

void Window::Start() {
  Initialize();
}

void Window::Initialize() {
  content = Part("Content");
  // A template without its backdrop is as broken as one without its body: nothing is placed.
  Part("Background");
  Utils::ScaleAdaptive(content->transform());
  if (engine::RectTransform* rect = content->rectTransform())
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -1500.0f));
  if (engine::CanvasGroup* group = content->canvasGroup()) group->SetAlpha(0.0f);
}

void Window::Raise(WindowEventList& event) {
  event.ForEach([this](const WindowEvent& listener) {
    if (listener) listener(this);
  });
}

void Window::Open() {
  // Both parts are looked up first, so a broken template starts nothing.
  Part("Content");
  ::MegaObject* background = Part("Background");
  if (engine::Image* image = background->image())
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (buttonClose) buttonClose->SetActive(false);

  PerformWithDelay(0.1f, [this] {
    StartRoutine(Transition::FadeIn(Part("Background")->image(), 0.2f));
    PerformWithDelay(0.1f, [this] {
      ::MegaObject* body = Part("Content");
      StartRoutine(Transition::FadeIn(body->canvasGroup(), 0.15f));
      StartRoutine(
          Transition::MoveLocal(body->transform(), engine::Vector3(0.0f, 0.0f, 0.0f), 0.2f));
      PerformWithDelay(0.3f, [this] {
        if (buttonClose) buttonClose->SetActive(true);
        Raise(eventOpen);
      });
    });
  });
}

void Window::Close() {
  if (closing_) return;
  engine::CanvasGroup* group = canvasGroup();
  if (!group) {
    world().log().Error("Window \"" + name() + "\" has no CanvasGroup to fade out; not closing");
    return;
  }
  closing_ = true;
  engine::Ref<Window> self(this);
  onClose_ = TransitionEvent([self](const std::string& transitionName, engine::GameObject* obj) {
    if (self) self->OnClose(transitionName, obj);
  });
  Transition::completedEvent().Add(onClose_);
  StartRoutine(Transition::FadeOut(group, 0.25f));
}

void Window::OnClose(const std::string& transitionName, engine::GameObject* obj) {
  if (transitionName != "FadeOut" || obj != gameObject()) return;
  Transition::completedEvent().Remove(onClose_);
  onClose_ = TransitionEvent();
  Raise(eventClose);
  if (alive() && gameObject()) world().Destroy(gameObject());
}

void Window::OnDestroy() {
  // A window destroyed before its fade-out ended must not be called afterwards.
  if (onClose_) Transition::completedEvent().Remove(onClose_);
}
