/*
 * Numbers each local notification, cleans its delay and passes it to the current back end, which
 * is a headless one when none is given.
 */
#include "engine/platform/Notifications.h"

#include <cmath>
#include <utility>

#include "engine/core/World.h"

namespace engine {

Notifications::Notifications(std::shared_ptr<NotificationBackend> backend) {
  SetBackend(std::move(backend));
}

Notifications& Notifications::Of(World& world) {
  return world.GetService<Notifications>();
}

void Notifications::SetBackend(std::shared_ptr<NotificationBackend> backend) {
  headless_ = nullptr;
  backend_ = std::move(backend);
  if (!backend_) {
    auto headless = std::make_shared<HeadlessNotificationBackend>();
    headless_ = headless.get();
    backend_ = std::move(headless);
  }
}

int Notifications::Schedule(double delaySeconds, std::string title, std::string body,
                            const Color& color, std::string smallIcon) {
  LocalNotification notification;
  // The counter is not reset by CancelAll or SetBackend, so later notifications get new ids.
  notification.id = nextId_++;
  // Infinity becomes 0 as well: -5, NaN and infinity all give 0, while 2.5 stays.
  notification.delaySeconds = (std::isfinite(delaySeconds) && delaySeconds > 0) ? delaySeconds : 0;
  notification.title = std::move(title);
  notification.body = std::move(body);
  notification.color = color;
  notification.smallIcon = std::move(smallIcon);
  backend_->Schedule(notification);
  return notification.id;
}

void Notifications::CancelAll() {
  backend_->CancelAll();
}

}  // namespace engine
