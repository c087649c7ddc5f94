#pragma once
// The one renderer of the process. Start-up creates it, shutdown destroys it; every drawing
// call of the game goes through it, and text labels read it directly when they re-render.
struct SDL_Renderer;

extern SDL_Renderer* gRenderer;
