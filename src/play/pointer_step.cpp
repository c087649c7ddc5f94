#include "play/pointer_step.h"

#include "play/game.h"

void testBlockedPointer(Game& game)
{
    InputState& input = game.input;
    const TileMap& map = game.world.map;
    // Over the panel this reads the rows under it; a cell outside the layers reads as free.
    const Cell cell = map.cellOf(input.mouseX, input.mouseY);
    if (map.logicAt(cell.row, cell.column) == logicBlocked) {
        input.cursorBlocked = true;
        setCursor(game.cursors, CursorKind::noWay);
    } else {
        input.cursorBlocked = false;
    }
}
