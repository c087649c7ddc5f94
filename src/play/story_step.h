#pragma once

struct Game;

// The ending's mode, each frame: the ruins under the veil and the card with the closing text and
// the game's figures (time played, blows taken, potions used, difficulty); any key or click goes
// back to the title.
void endingStep(Game& game);

// Whether a key, a click or a controller's button went down in this frame: what "any key or
// click" means to the ending.
bool anyPress(const Game& game);
