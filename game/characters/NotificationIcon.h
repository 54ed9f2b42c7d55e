#pragma once

// The small icon of a local notification.

#include <string>

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

// The name of the icon image the device shows ("icon_bell", ...).
inline std::string NotificationIconName(NotificationIcon icon) {
  switch (icon) {
    case NotificationIcon::Bell:
      return "icon_bell";
    case NotificationIcon::Clock:
      return "icon_clock";
    case NotificationIcon::Event:
      return "icon_event";
    case NotificationIcon::Heart:
      return "icon_heart";
    case NotificationIcon::Message:
      return "icon_message";
    case NotificationIcon::Star:
      return "icon_star";
  }
  return "icon_bell";
}
