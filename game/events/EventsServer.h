#pragma once

// The event bus: components raise an event object of one type and every
// listener registered for exactly that type hears it, at once and in order.
// No queue, no priority, no inheritance between event types.
//
// The bus sits on a scene object of the start-up scene, next to one host
// component per event type (EventHost<T>), which owns that type's listeners:
//   G::O->EventsServer->AddListener(this, &StoryManager::OnZoneEvent);
//   G::O->EventsServer->Invoke(ZoneEvent{.status = ZoneEvent::Status::Reached});
// Everything runs on the main thread; the bus has no locks.

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/sql/Record.h"
#include "game/events/EventCallback.h"
#include "game/events/EventHost.h"
#include "game/events/EventsServerException.h"
#include "game/events/GameEvent.h"

class EventsServer : public engine::Behaviour {
 public:
  // When set, every raised event is written to the developer log before it is delivered.
  bool debugTrace = false;

  // Appends the callback to the listeners of T. Throws EventsServerException
  // when the bus's object has no host of T.
  template <GameEvent T>
  void AddListener(const EventCallback<T>& callback) {
    Host<T>().listeners.Add(callback);
  }
  template <class C, GameEvent T>
  void AddListener(std::type_identity_t<C>* target, void (C::*operation)(T&)) {
    AddListener(EventCallback<T>(target, operation));
  }
  template <class C, GameEvent T>
  void AddListener(std::type_identity_t<C>* target, void (C::*operation)(const T&)) {
    AddListener(EventCallback<T>(target, operation));
  }

  // Removes every entry with the callback's target and operation.
  template <GameEvent T>
  void RemoveListener(const EventCallback<T>& callback) {
    Host<T>().listeners.Remove(callback);
  }
  template <class C, GameEvent T>
  void RemoveListener(std::type_identity_t<C>* target, void (C::*operation)(T&)) {
    RemoveListener(EventCallback<T>(target, operation));
  }
  template <class C, GameEvent T>
  void RemoveListener(std::type_identity_t<C>* target, void (C::*operation)(const T&)) {
    RemoveListener(EventCallback<T>(target, operation));
  }

  // Traces the event when debugTrace is set, then hands the same event object
  // to every listener of T before returning. A listener's exception reaches
  // the caller and the later listeners miss the event.
  template <GameEvent T>
  void Invoke(T& event) {
    EventHost<T>& host = Host<T>();
    if (debugTrace) TraceEvent(event);
    host.listeners.Deliver(event);
  }
  template <GameEvent T>
  requires(!std::is_lvalue_reference_v<T>) void Invoke(T&& event) {
    Invoke(static_cast<T&>(event));
  }

  // "EVENT: <type>\n", then "<field>: <value>   " for each public field in
  // declaration order, written to the developer log.
  template <GameEvent T>
  void TraceEvent(const T& event) {
    world().log().Info(TraceText(event));
  }

  template <GameEvent T>
  static std::string TraceText(const T& event) {
    std::string text = "EVENT: " + std::string(T::kEventName) + "\n";
    std::apply(
        [&](const auto&... field) {
          ((text += std::string(field.name) + ": " + FieldText(event.*(field.member)) + "   "),
           ...);
        },
        T::EventFields());
    return text;
  }

  // Puts the bus's hosts, one per event type, on `busObject`.
  static void AddHosts(engine::GameObject& busObject);

 private:
  // Process-wide small number per event type, for the host cache.
  static std::size_t NextTypeSlot();
  template <GameEvent T>
  static std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
  }

  template <GameEvent T>
  EventHost<T>& Host() {
    const std::size_t slot = TypeSlot<T>();
    if (slot < hosts_.size()) {
      if (engine::Component* cached = hosts_[slot].get()) [[likely]]
        return static_cast<EventHost<T>&>(*cached);
    }
    return FindHost<T>(slot);
  }
  // The first lookup of a type, and the failure when its host is missing.
  template <GameEvent T>
  [[gnu::noinline]] EventHost<T>& FindHost(std::size_t slot) {
    auto* host = GetComponent<EventHost<T>>();
    if (!host)
      throw EventsServerException("Event host of " + std::string(T::kEventName) +
                                  " is not detected");
    if (slot >= hosts_.size()) hosts_.resize(slot + 1);
    hosts_[slot] = host;
    return *host;
  }

  template <class V>
  static std::string FieldText(const V& value) {
    if constexpr (requires { engine::ToText(value); }) {
      return engine::ToText(value);
    } else {
      return ContainerText(value);
    }
  }
  // A carried row or list object is named by its type (see TypeText); a list
  // held by value by its length.
  template <class R>
  static std::string ContainerText(const std::shared_ptr<R>& row) {
    return row ? TypeText(static_cast<const R*>(nullptr)) : std::string();
  }
  template <class E>
  static std::string ContainerText(const std::vector<E>& list) {
    return "List(" + std::to_string(list.size()) + ")";
  }
  // A database row by the name its record type is registered under
  // ("DictTypes.Popups"), another record by its own kTypeName, a list by its
  // element ("List(BridgeComponents)").
  template <class R>
  static std::string TypeText(const R*) {
    if constexpr (std::derived_from<R, engine::Record>) {
      return RegisteredRecordName(std::type_index(typeid(R)));
    } else {
      return std::string(R::kTypeName);
    }
  }
  template <class E>
  static std::string TypeText(const std::vector<E>*) {
    return "List(" + TypeText(static_cast<const E*>(nullptr)) + ")";
  }
  // "Namespace.Table" of a registered record type; "record" for a row class
  // that no record type describes.
  static std::string RegisteredRecordName(std::type_index type);

  std::vector<engine::Ref<engine::Component>> hosts_;
};
