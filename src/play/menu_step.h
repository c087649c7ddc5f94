#pragma once

struct Game;

// The main-menu step of a frame: music, colour, background, logo, then each button drawn,
// tested and acted on before the next is drawn.
void menuFrame(Game& game);
