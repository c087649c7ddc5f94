#pragma once
// The pictures and labels of play (the map's tiles and the first map, the hero, the elves, the
// marker, the portal's shimmer, the game-over picture, the HUD, the items) are not made at
// start-up: the title's first frame shows none of them. They are made while the title waits,
// one piece a frame once the panels are made, or all that is left at once in the first frame
// that may need them (any press, or any frame outside the title), before its steps run.

struct Game;

// The pieces, in the order they are made: start-up made them in this order before, and a
// missing file's warning lines still come out in it.
enum class PlayPiece {
    world,         // the tiles, the layers and map 01
    hero,          // its four walks
    marker,        // the route's marker, the portal's prompt, the hit-point label
    elves,         // their walk
    gameOver,      // the map label and the game-over picture
    warp,          // the portal's shimmer
    hud,           // the panel, the life bar, the inventory
    items,         // the potions, the seal's halves, the door
};
inline constexpr int playPieceCount = 8;

bool playPieceMade(const Game& game, PlayPiece piece);
// Whether every piece is made.
bool playPicturesMade(const Game& game);

// Every piece not made yet, now: for what reads the game as play leaves it (a replay's check).
void makePlayPictures(Game& game);

// The frame's step, after its input is in and before anything acts on it.
void playPicturesStep(Game& game);
