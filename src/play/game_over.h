#pragma once

struct Game;

// Last step of the world step. An equality on purpose: hit points below 0 can come only from
// a save file, and they do not end the game.
void checkGameOver(Game& game);

// Every frame of the game-over screen: the map, the panel and the picture; Space restarts.
void gameOverStep(Game& game);

