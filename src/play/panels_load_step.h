#pragma once

struct Game;

// The pictures and labels of the settings panel, the help and the volume plate load on the first
// frame, not in start-up: start-up loads its own fixed list of files in a fixed order.
// The first frame shows the gear and the help's hint, and only they are made for it. The rest
// is made by a frame that may need it now: the sounds of play and the volume plate by any press
// and any frame outside the plain menu, the help by the frame that shows it, the settings panel
// by the frame that opens it.
void loadPanels(Game& game);

// At the end of every frame after the first: one piece of what is still unmade, a panel, or
// once they are all made a piece of play's pictures; a few milliseconds, inside the pacer's
// budget beside a frame's own drawing. None in a frame that made something for its own use.
void loadPanelsAhead(Game& game);

// Whether the sounds of play, the help, the volume plate and the settings panel are all made.
bool panelsMade(const Game& game);
