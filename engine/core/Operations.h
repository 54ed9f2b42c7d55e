// Operations called by name: components register public operations under a
// name ("MeleeAttackDamage", "ButtonTap") so that animation events, delayed
// calls by name and GameObject::SendMessage can reach them. Registration is
// per type and process-wide; it usually sits in the component's constructor:
//
//   Foo::Foo() { engine::Operations::Register("Jump", &Foo::Jump); }
//
// Registering the same name for the same type again is a no-op.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

namespace engine {

class Component;

// The one optional argument an operation called by name can receive.
using MessageArg = std::variant<std::monostate, int, float, std::string>;

class Operations {
 public:
  using Invoker = std::function<void(Component&, const MessageArg&)>;

  template <class T>
  static void Register(std::string name, void (T::*operation)()) {
    Add(std::type_index(typeid(T)), std::move(name), &Matches<T>,
        [operation](Component& c, const MessageArg&) { (static_cast<T&>(c).*operation)(); });
  }
  template <class T, class A>
  static void Register(std::string name, void (T::*operation)(A)) {
    using Arg = std::remove_cvref_t<A>;
    Add(std::type_index(typeid(T)), std::move(name), &Matches<T>,
        [operation](Component& c, const MessageArg& arg) {
          (static_cast<T&>(c).*operation)(Convert<Arg>(arg));
        });
  }

  // Calls the operation `name` on `component` when its kind registered one.
  // Returns whether it did. Exceptions of the operation reach the caller.
  static bool Call(Component& component, std::string_view name, const MessageArg& arg = {});
  static bool Has(const Component& component, std::string_view name);

 private:
  using Matcher = bool (*)(const Component&);
  template <class T>
  static bool Matches(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  template <class Arg>
  static Arg Convert(const MessageArg& arg) {
    if (const Arg* exact = std::get_if<Arg>(&arg)) return *exact;
    if constexpr (std::is_arithmetic_v<Arg>) {
      if (const int* i = std::get_if<int>(&arg)) return static_cast<Arg>(*i);
      if (const float* f = std::get_if<float>(&arg)) return static_cast<Arg>(*f);
    }
    return Arg{};
  }
  static void Add(std::type_index type, std::string name, Matcher matcher, Invoker invoker);
};

}  // namespace engine
