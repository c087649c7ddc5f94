#pragma once
#include <SDL_events.h>

struct Game;

// The key bindings page inside the settings panel, called where the panel is drawn: while the
// page is open it stands in the panel's place (true: the panel is not drawn this frame);
// otherwise the entry that opens it is drawn under the panel.
bool bindingsPageStep(Game& game);

// Whether the page is open; it covers the menu's buttons as the help does.
bool bindingsPageOpen(const Game& game);

// Closes the page (the panel closed, or the menu left).
void closeBindingsPage(Game& game);

// A key press of the queue while the page is open: the key a waiting place gets, or the
// pause key going back to the panel. True when the page took the event.
bool takeBindingKey(Game& game, const SDL_Event& event);
