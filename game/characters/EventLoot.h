#pragma once

// What a waypoint's level event asks of the searchable object it unlocks
// (CollectableResourceHandler, of the inventory): take the event's row and
// become searchable. The searchable objects stand above the characters, so
// the waypoint asks through this seam.

class EventLoot {
 public:
  virtual ~EventLoot() = default;

  // The object stands for the OnLevelEvents row `eventID` from now on and is made active.
  virtual void ActivateForEvent(int eventID) = 0;
};
