#pragma once

// What the attack button asks of a searched object (GenericResourceHandler,
// of the inventory): whether it is a note, whose search is short and ends in
// a story popup rather than the loot window. The searchable objects stand
// above the characters, so the button asks through this seam.

class ReadableNote {
 public:
  virtual ~ReadableNote() = default;

  // The object is a note.
  virtual bool IsNote() const = 0;
  // The story popup asked for once the note has been read.
  virtual int NotePopupID() const = 0;
};
