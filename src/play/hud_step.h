#pragma once

struct Game;

// The HUD, last drawing of every playing frame: the hero's hit points and the current map.
void drawHud(Game& game);
