#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class World;

// One local notification as handed to the device.
struct LocalNotification {
  int id = 0;               // given by the service, increasing from 1
  double delaySeconds = 0;  // from the moment it was scheduled
  std::string title;
  std::string body;
  Color color = Color::Black();  // colour of the small icon
  std::string smallIcon;         // name of the small icon image
};

// Where scheduled notifications go. A device back end hands them to the system; the headless
// one below keeps them so tests can read what the player would have been told.
class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void CancelAll() = 0;
};

class HeadlessNotificationBackend : public NotificationBackend {
 public:
  void Schedule(const LocalNotification& notification) override {
    pending_.push_back(notification);
    ++scheduleCalls_;
  }
  void CancelAll() override {
    pending_.clear();
    ++cancelAllCalls_;
  }

  // Notifications scheduled and not cancelled, in scheduling order.
  const std::vector<LocalNotification>& pending() const { return pending_; }
  int scheduleCalls() const { return scheduleCalls_; }
  int cancelAllCalls() const { return cancelAllCalls_; }

 private:
  std::vector<LocalNotification> pending_;
  int scheduleCalls_ = 0;
  int cancelAllCalls_ = 0;
};

// Local notifications of the device: schedule one after a number of seconds, cancel them all.
class Notifications {
 public:
  // Without a back end the service records into its own headless one.
  explicit Notifications(std::shared_ptr<NotificationBackend> backend = nullptr);

  // Schedules a notification and returns its id. A delay that is negative or not a number is
  // taken as 0 (shown at once) rather than handed to the device as garbage.
  int Schedule(double delaySeconds, std::string title, std::string body, const Color& color,
               std::string smallIcon);
  void CancelAll();

  // The service of a world (made on first use, recording into a headless back end).
  static Notifications& Of(World& world);
  // Hands the calls from now on to another back end (none: a fresh headless one).
  void SetBackend(std::shared_ptr<NotificationBackend> backend);

  NotificationBackend& backend() { return *backend_; }
  // The headless back end, or none when a device back end was given.
  HeadlessNotificationBackend* headless() { return headless_; }

 private:
  std::shared_ptr<NotificationBackend> backend_;
  HeadlessNotificationBackend* headless_ = nullptr;
  int nextId_ = 1;
};

}  // namespace engine
