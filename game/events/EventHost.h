#pragma once

// The host of one event type: a component on the bus's scene object that owns
// the ordered listener list of that type. The bus finds it by type.
//
// Delivery works on a snapshot of the list as it was when the delivery began:
// a listener added or removed meanwhile takes part from the next delivery on,
// and a delivery raised from inside a listener (of the same type, too) runs to
// its end first. The snapshot costs nothing: a delivery walks the entries by
// index up to the count it started with (new ones are appended), removed
// entries carry the number of the removal that took them away, and removed or
// dead entries are only erased once no delivery of the type is running.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "game/events/EventCallback.h"
#include "game/events/EventsServerException.h"
#include "game/events/GameEvent.h"

template <GameEvent T>
class EventHost : public engine::Behaviour {
 public:
  class Listeners {
   public:
    void Add(const EventCallback<T>& callback) { entries_.push_back({callback}); }

    // Removes every entry with the same target and operation; removing a
    // callback that is not registered does nothing.
    void Remove(const EventCallback<T>& callback) {
      bool any = false;
      for (Entry& entry : entries_) {
        if (entry.removed == kNever && entry.callback.SameAs(callback)) {
          if (!any) ++removals_;
          entry.removed = removals_;
          any = true;
        }
      }
      if (any) {
        erasePending_ = true;
        if (depth_ == 0) Compact();
      }
    }

    // Calls every listener of the snapshot, in registration order, with the
    // same event object. Listeners whose target was destroyed are skipped. An
    // exception of a listener leaves here; the later listeners miss the event.
    void Deliver(T& event) {
      const std::uint64_t snapshot = removals_;
      const std::size_t count = entries_.size();
      DeliveryScope scope(*this);
      for (std::size_t i = 0; i < count; ++i) {
        // By index and by copy: a listener that registers another may make
        // the list grow and move its entries.
        const Entry& entry = entries_[i];
        if (entry.removed <= snapshot) continue;
        engine::Object* target = entry.callback.Target();
        if (!target) [[unlikely]] {
          erasePending_ = true;
          continue;
        }
        entry.callback.CallOn(target, event);
      }
    }

    // Registered entries, the dead ones not yet pruned included.
    std::size_t size() const {
      std::size_t live = 0;
      for (const Entry& entry : entries_) live += entry.removed == kNever ? 1 : 0;
      return live;
    }
    bool empty() const { return size() == 0; }

   private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
      EventCallback<T> callback;
      std::uint64_t removed = kNever;
    };

    // Counts running deliveries; the outermost one tidies up when it ends,
    // also when a listener threw.
    class DeliveryScope {
     public:
      explicit DeliveryScope(Listeners& list) : list_(list) { ++list_.depth_; }
      [[gnu::always_inline]] ~DeliveryScope() {
        if (--list_.depth_ == 0 && list_.erasePending_) list_.Compact();
      }
      DeliveryScope(const DeliveryScope&) = delete;
      DeliveryScope& operator=(const DeliveryScope&) = delete;

     private:
      Listeners& list_;
    };

    // Drops removed entries and entries whose target is gone; a destroyed
    // target never comes back, so no delivery could reach them again.
    [[gnu::noinline]] void Compact() {
      std::erase_if(entries_, [](const Entry& entry) {
        return entry.removed != kNever || !entry.callback.Alive();
      });
      erasePending_ = false;
    }

    std::vector<Entry> entries_;
    std::uint64_t removals_ = 0;
    int depth_ = 0;
    bool erasePending_ = false;
  };

  explicit EventHost(std::string invokerSource = {}) : invoker(std::move(invokerSource)) {}

  // Reports an unset invoker at creation; the host works all the same.
  void Awake() override {
    if (invoker.empty()) {
      const EventsServerException missing("Invoker is not defined for event '" +
                                          std::string(T::kEventName) + "'");
      world().log().Error(missing.what());
    }
  }

  Listeners listeners;
  // The source of the class that raises T; only checked for being set.
  std::string invoker;
};
