#pragma once

// Every event carried by the bus is a plain record built by its raiser, filled
// and handed to EventsServer::Invoke. There is no inheritance between event
// types: a listener of one type hears only that type. So that raisers can write
//   Invoke(ZoneEvent{.status = ZoneEvent::Status::Reached, .zonePointID = 12});
// an event is an aggregate whose every field carries its default in its
// declaration (so that a raiser may leave any of them out), and "being a game
// event" is a concept rather than a base class: the type names itself and
// lists its public fields, in declaration order, for the bus's trace.

#include <concepts>
#include <string_view>
#include <type_traits>

// One public field of an event, by name and member pointer.
template <class E, class V>
struct EventField {
  std::string_view name;
  V E::*member;
};

template <class T>
concept GameEvent = std::is_class_v<T> && std::is_same_v<T, std::remove_cvref_t<T>> && requires {
  { T::kEventName } -> std::convertible_to<std::string_view>;
  T::EventFields();
};
