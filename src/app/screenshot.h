#pragma once
#include <string>

#include "gfx/sdl_handles.h"

struct Game;

// The game's own 800 x 600 picture as the frame has drawn it so far, read back from where the
// frame draws (before the present, which scales it to the window). Empty when it cannot be read.
SurfaceHandle readPicture();

// After the frame's overlays, before its present: when the screenshot key was pressed, the
// picture goes into a PNG file and a notice names it (or says why there is none). The notice
// shows from the next frame on, so the picture is the frame's as the player saw it.
void screenshotStep(Game& game);

// Where the screenshot is kept, by platform: a PNG file in the player's pictures folder on the
// desktop (platform/pictures_folder.h), a download in the browser. True with the name to show
// the player; false with the reason.
bool keepScreenshot(SDL_Surface* picture, std::string& shown, std::string& failure);

// A file name of its own for a screenshot taken now: quendrath-2026-12-19_11-47-40.png, with
// _2, _3 ... when that one is taken (after it, in the order of names).
std::string screenshotFileName(const std::string& folder);
