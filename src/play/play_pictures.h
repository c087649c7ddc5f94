#pragma once
// The pictures and labels of play (the map's tiles and the first map, the hero, the elves, the
// marker, the portal's shimmer, the game-over picture, the HUD, the items) are not made at
// start-up: the title's first frame shows none of them. They are made while the title waits,
// one piece a frame once the panels are made, or when play is entered (New game, a Load; or,
// should another way out of the title come, at the start of the first frame outside it): then
// every piece a playing frame can draw at once, and those that only the inventory, the game-over screen and New
// game's card show (the dearest) one a frame in the frames after, or in the frame that first
// shows them; the map's picture only ahead (frames draw the map cell by cell until it is made);
// the game-over picture only by the screen that shows it.
#include <array>
#include <vector>

#include "gfx/sprite.h"

struct Game;

// The pieces, in the order they are made ahead: start-up made them in this order before, and a
// missing file's warning lines still come out in it. Each is a few milliseconds at most.
enum class PlayPiece {
    tiles,       // the tile pictures
    map,         // the layers and map 01
    mapPicture,  // map 01 drawn into the picture it is copied from (no file)
    heroDown,    // the hero's four walks, one a piece; the hero is built with the last
    heroUp,
    heroLeft,
    heroRight,
    marker,      // the route's marker, the portal's prompt, the hit-point label
    elves,       // their walk
    mapLabel,    // the map's label
    gameOver,    // the game-over picture and its hint: only the game-over screen shows them,
                 // and makes them; never made ahead
    warp,        // the portal's shimmer
    hud,         // the panel and the life bar
    inventory,   // the inventory's picture and its cell: only the open inventory shows them
    items,       // the potions, the seal's halves, the door
    introCard,   // the parchment of New game's card and the ending's: a card makes its own
                 // when it first shows
};
inline constexpr int playPieceCount = 16;

// What is made so far, and the hero's walks until the hero is built from them.
struct PlayPicturesMade {
    std::array<bool, playPieceCount> made{};
    std::array<std::vector<Sprite>, 4> heroWalks;
    // This frame made pieces or panels for its own use: it makes nothing ahead.
    bool madeAtOnceThisFrame = false;
};

bool playPieceMade(const Game& game, PlayPiece piece);
// Whether every piece made ahead is made (all but the game-over picture).
bool playPicturesMade(const Game& game);
// Whether every piece a playing frame may draw is made (all but those their screens make and
// the map's picture).
bool playPicturesForPlayMade(const Game& game);

// The piece now, if it is not made yet: for the steps that show the game-over picture and the
// inventory (New game's card makes its parchment itself, ui/story_card.h).
void makePlayPiece(Game& game, PlayPiece piece);

// Every piece a playing frame may draw, not made yet, now: for New game and a Load, before they
// set the world, the hero and the elves (making these puts them where play's start has them).
void makePlayPicturesForPlay(Game& game);

// Every piece not made yet, now: for what reads the game as play leaves it (a replay's check).
void makePlayPictures(Game& game);

// The frame's step, after its input is in and before anything acts on it.
void playPicturesStep(Game& game);

// The next piece not made yet: the end of a frame that made nothing for its own use, once the
// panels are made (play/panels_load_step.h), in the title and in play alike.
void makePlayPictureAhead(Game& game);
