#pragma once

union SDL_Event;

struct Game;

// Start-up: the settings file read into game.settings, every warning on standard error, and
// the command line's full screen and language choices laid over it.
void readSettingsAtStart(Game& game);

// End of every frame: when the live settings differ from what the last frame left, this copy's
// changes are written over what the file holds (at most one write a frame, none while a key
// repeats), and what another copy of the game changed meanwhile is taken up. A full screen or
// language choice from the command line is not written; once the player switches it, that
// choice is theirs and is kept. A write that fails shows a notice and is tried again at the
// next change and at exit.
void keepSettings(Game& game);

// Shutdown: whatever is not in the file yet is written, a failure said on standard error.
void keepSettingsAtExit(Game& game);

// Every event, before the frame acts on it: a key the keyboard repeats holds the settings'
// write back until it comes up.
void noteSettingsKey(Game& game, const SDL_Event& event);
