#include "gfx/renderer.h"

SDL_Renderer* gRenderer = nullptr;
