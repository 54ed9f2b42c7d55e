#pragma once

// GenericResourceHandler: a reloading chest or searchable object of a level,
// among them the notes, whose search is short and ends in a story popup.
//
// So far it holds only what the attack button reads: whether the object is
// a note and the popup the note asks for. Its search, loot and reloading come
// with the searchable objects' own work.

#include "game/characters/ReadableNote.h"
#include "game/core/MegaBehavior.h"

class GenericResourceHandler : public MegaBehavior, public ReadableNote {
 public:
  // The object is a note.
  bool isNote = false;
  // For a note, the story popup requested once it has been read.
  int itemID = 0;

  bool IsNote() const override { return isNote; }
  int NotePopupID() const override { return itemID; }
};
