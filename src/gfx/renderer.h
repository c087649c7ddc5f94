#pragma once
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
