#pragma once
#include <string>

#include "gfx/sdl_handles.h"

struct Game;

// The game's own 800 x 600 picture as the frame has drawn it so far, read back from where the
// frame draws (before the present, which scales it to the window). Empty when it cannot be read.
SurfaceHandle readPicture();
