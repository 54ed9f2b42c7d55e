#pragma once

// New placements of one or more item cells, written together: in one
// transaction of the metrics store, all or none. A swap or a double-tap swap
// writes its two rows through one, so that no cut of the process leaves two
// rows in one placement. Written first and shown after: the cells move only
// when every write stood, and then the follow-ups of each change run
// (PlacementFollowUps).
//
//   PlacementBatch batch;
//   batch.Add(dragged, slot.itemPlacing);
//   batch.Add(occupant, from.itemPlacing);
//   if (!batch.Write()) return;  // a row no longer the cell's: nothing written
//   ... move the cells ...
//   batch.Follow();

#include <vector>

#include "engine/core/Ref.h"

class DragHandler;

class PlacementBatch {
 public:
  // The cell's row takes `placement`. Rows that are not stored (loot
  // entries) keep theirs and are written nowhere.
  void Add(DragHandler& cell, int placement);

  // Writes every stored row. False when one of them is no longer the cell's
  // (logged): nothing is written and every copy keeps its placement. A
  // failure of the store rolls the transaction back and passes on.
  bool Write();

  // The follow-ups of every change written (for a row not stored: the host
  // window's stats alone), in the order the cells were added.
  void Follow();

 private:
  struct Entry {
    engine::Ref<DragHandler> cell;
    int placement = 0;
    int oldPlacement = 0;
    bool stored = false;
  };
  std::vector<Entry> entries_;
};
