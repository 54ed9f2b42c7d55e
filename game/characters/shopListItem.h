#pragma once

// One item offered by a shop list, as the shop view builds and sorts them.

#include "game/data/DictTypes.h"

struct shopListItem {
  DictTypes::Equipment dictData;
  int level = 0;     // player_level of its Shop row
  int itemType = 0;  // the item's colore_type
  int location = 0;  // location of its Shop row
};
