#pragma once

struct Game;

// While the intro card lies over play, after the HUD: the card telling the quest over the veiled
// field. At the end of New game's frame it opens.
void introStep(Game& game);
// Before play's step: any key or click closes the intro card.
void closeIntroOnPress(Game& game);

// The ending's mode, each frame: the ruins under the veil and the card with the closing text and
// the game's figures (time played, blows taken, potions used, difficulty); any key or click goes
// back to the title.
void endingStep(Game& game);

// Whether a key, a click or a controller's button went down in this frame: what "any key or
// click" means to the two cards.
bool anyPress(const Game& game);
