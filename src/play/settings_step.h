#pragma once
#include <vector>

#include "input/input_record.h"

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

// The gear in the top right corner of the main menu and the pause menu, and the settings panel
// over them while it is open; called after the menu's own buttons. In the main menu also the
// hint that F1 shows the controls.
void menuSettingsStep(Game& game, bool mainMenu);

// Whether the menu's own buttons are covered this frame (the help or the key bindings page is
// open): they are drawn but neither hovered nor pressed. The settings panel lies beside them and
// covers nothing.
bool menuCovered(const Game& game);

// The pointer as the menu's buttons see it: kept away from them while they are covered.
PointerView menuPointer(const Game& game);

// This frame's live presses of up, down and Enter for the menu's own buttons: none while the
// settings panel (which takes them) or the help is open.
std::vector<Action> menuKeys(const Game& game);

// Whether every sound is off: muted, or the window in the background with that setting on.
bool allSilent(const Game& game);

// After the modes, in play and on the game-over screen: the current map's ambience, under the
// music volume, once the menu music has faded out.
void ambienceStep(Game& game);

// Last of every frame before the present: the mixer's levels (muted, in the background,
// the settings), the help overlay and the volume plate over everything else.
void overlaysStep(Game& game);
