#pragma once

struct Game;

// As a frame of play ends: New game's intro card opens after New game's frame (which plays,
// as every frame of play does), and closes after the frame of the press that dismissed it.
void introFrameEnds(Game& game);
// Over the frozen first map while the intro card is open: the card telling the quest.
void drawIntroCard(Game& game);

// The ending's mode, each frame: the ruins under the veil and the card with the closing text and
// the game's figures (time played, blows taken, potions used, difficulty); any key or click goes
// back to the title.
void endingStep(Game& game);

// Whether a key, a click or a controller's button went down in this frame: what "any key or
// click" means to the ending.
bool anyPress(const Game& game);
