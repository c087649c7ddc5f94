#pragma once
#include <functional>

// The one renderer of the process. Start-up creates it, shutdown destroys it; every drawing
// call of the game goes through it, and text labels read it directly when they re-render.
struct SDL_Renderer;

extern SDL_Renderer* gRenderer;

// How many times the renderer has reported that its targets, or the whole device, lost their
// contents. A picture kept in a target texture and drawn before the latest report is drawn
// again. The count only runs while watched: watchRenderResets puts the one watch in again,
// since shutting SDL's events down drops every watch, and is called whenever such a picture is
// drawn.
unsigned renderResetCount();
void watchRenderResets();

// A texture of the renderer's to draw into, in ARGB8888, copied with `mode` and by nearest
// pixel; null when the renderer cannot make one.
struct SDL_Texture;
SDL_Texture* makeTargetTexture(int width, int height, int mode);

// Makes `texture` the renderer's target, cleared to transparent black, for `draw`; then puts
// back the target and the draw colour the renderer had, so a frame drawn into a texture of its
// own goes on there. False, with nothing drawn, when the texture cannot be a target.
bool drawIntoTexture(SDL_Texture* texture, const std::function<void()>& draw);
