/*
 * Logs once at its start; a later change of selectedChar goes unnoticed.
 */
#include "game/inventory/CharsTaskController.h"

void CharsTaskController::Start() {
  world().log().Info("CharsTaskController: tasks of '" + selectedChar + "'");
}
