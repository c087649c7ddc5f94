#pragma once
#include <memory>

#include "play/game.h"

// How the frames are driven, the one thing about the loop that differs between platforms.
// main starts the game and hands it over; everything a frame does is runFrame's.

// What the process needs before start-up. The desktop: a closed terminal's SIGHUP ends the game
// as a window close does. A browser sends no signals, but its runtime starts with a umask of
// 0777, under which every new file, the save among them, would be made unreadable: the
// usual 022 is set.
void prepareProcess();

// Runs frames until `running` is cleared, then shuts the game down. The desktop loops here at
// 60 frames a second and returns after shutdown. A browser calls the page's frame itself before
// each repaint: the game is handed to those calls and this returns at once, and the last call
// shuts the game down and tells the page that the game has ended.
void runUntilQuit(std::unique_ptr<Game> game);

// --replay FILE --check, once the game has started with the replay prepared for it: the replay
// played to its last frame and no further, then its final state (finalStateText) printed on
// standard output. The desktop loops here, headless as fast as it goes or in the window at
// `speed`, and returns 0 once it is printed (1 when standard output took it not). The page plays
// it in its own calls at `speed`, prints it, hands it to the page (Module.onReplayChecked) and
// stops calling frames, the game left standing on its last picture; this returns 0 at once.
int runReplayCheck(std::unique_ptr<Game> game, bool headless, int speed);
