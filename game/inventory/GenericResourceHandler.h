#pragma once

// GenericResourceHandler: a reloading chest or searchable object of a level,
// among them the notes, whose search is short and ends in a story popup.
// It is a CollectableResourceHandler whose own start replaces the plain one:
// its item is not offered as loot (for a note, `itemID` is the popup).
//
// So far it holds only what the search and the attack button read: whether
// the object is a note and the popup the note asks for. Its loot and
// reloading come with the searchable objects' own work.

#include "game/characters/ReadableNote.h"
#include "game/inventory/CollectableResourceHandler.h"

class GenericResourceHandler : public CollectableResourceHandler, public ReadableNote {
 public:
  // The object is a note.
  bool isNote = false;

  bool IsNote() const override { return isNote; }
  int NotePopupID() const override { return itemID; }

 protected:
  void Start() override {}
};
