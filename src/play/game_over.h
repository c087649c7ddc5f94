#pragma once

struct Game;

// Last step of the world step. An equality on purpose: hit points below 0 can come only from
// a save file, and they do not end the game.
void checkGameOver(Game& game);

// Every frame while gameOver: the map, the panel and the picture; Space restarts.
void gameOverStep(Game& game);

// A new game on map 01 without the menu. Only the values a new game needs are reset; the
// route, the marker, the overlay switch, the chase flags and the animations stay as they are.
void restartGame(Game& game);
