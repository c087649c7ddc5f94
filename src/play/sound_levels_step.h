#pragma once

struct Game;

// Whether every sound is off: muted, or the window in the background with that setting on.
bool allSilent(const Game& game);

// After the modes, in play and on the game-over screen: the current map's ambience, under the
// music volume, once the menu music has faded out.
void ambienceStep(Game& game);

// The mixer's levels as the settings, the mute and the background ask: set only when they
// change.
void applySoundLevels(Game& game);
