#pragma once

struct Game;

// The window and the presentation, as game.settings asks. The settings panel calls the two
// apply functions when the player changes a setting; F11 and Alt+Enter flip full screen here.

// Desktop full screen (the desktop's own mode, no mode change) or the window as it was.
void applyFullscreen(Game& game);
// Whole-number factors only, or sharp scaling to the largest fit.
void applyScaling(Game& game);
// F11 and Alt+Enter.
void toggleFullscreen(Game& game);
// The system left full screen by itself (a browser does on Esc, which it keeps for that): the
// setting follows, and play pauses as when the window loses the focus. The key itself never
// reaches the game, so it does not pause and then resume.
void fullscreenLeftBySystem(Game& game);

// The end of every frame: the picture shown at its scale, the pointers made to match it.
void presentFrame(Game& game);
