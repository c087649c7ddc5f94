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
