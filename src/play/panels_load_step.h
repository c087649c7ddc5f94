#pragma once

struct Game;

// The pictures and labels of the settings panel, the help and the volume plate load on the first
// frame, not in start-up: start-up loads its own fixed list of files in a fixed order.
// The first frame shows the gear and the help's hint, and only they are made for it. The rest
// is made by a frame that may need it now, all at once: any press (the gear, F1, F2, M, New
// game, Load) or any frame outside the plain menu.
void loadPanels(Game& game);

// At the end of every frame after the first: one piece of what is still unmade, a few
// milliseconds, well inside the pacer's budget beside a menu frame's own drawing.
void loadPanelsAhead(Game& game);
