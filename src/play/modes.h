#pragma once
// The game's modes and the one way between them. The frame runs the step of the mode it finds
// (app/frame.cpp); a step that ends its mode calls one of the changes below, and nothing else
// ever writes the mode. Each change does every reset the mode it enters expects, so a mode is
// the same however it was reached.
//
// The switches inside a mode (paused, the inventory, the help, the settings panel, the slot
// list) are not modes: they lie over the mode beneath, can be open together, and closing one
// gives back that mode exactly as it stood, with nothing reset. They stay flags of GameState.
// Neither is the end of the run: the frame that ends it is completed in its own mode, and the
// autosave of leaving asks which mode that was.

struct Game;

enum class Mode {
    title,     // the main menu: music, New game, Load, Exit
    playing,   // the world, the HUD, and the switches over them
    gameOver,  // the picture over the map; Space starts again, Load goes back to a save
    ending,    // the door opened: the closing text and the game's figures; any key or click: the title
};

// The modes a change leads from and to, for the table that tests them. A new mode adds its
// changes here and in modes.cpp, and its step to the frame.

// Start-up: the title, with nothing of play open and the music not started yet.
void startAtTitle(Game& game);

// New game in the main menu: a new game on map 01, the hero and both elves on their starting
// places with their hit points, no route, nothing open, the quest at its start. The same after a
// game left through the pause menu's Main menu as on the first New game of the run. New game's
// own frame plays as it always did; as it ends, the intro card opens over the frozen map (a
// switch over play like the help, not a mode: the frame that leaves the menu is play's, and
// closing the card gives play back exactly as it stood, the closing frame being the one after
// New game's). Neither Load, a restart after a defeat nor a replay taken over shows it.
void startNewGame(Game& game);

// The sealed door opened (or an opened one entered again): the ending, over the world as it
// stands, nothing of play open.
void showEnding(Game& game);

// Any key or click on the ending: the title, its music from the start; the game is kept in the
// autosave written when the door opened.
void endingToTitle(Game& game);

// A slot loaded (from the main menu or the game-over screen), after its text has been applied:
// the hero idle with no route, the elves not chasing, nothing open.
void enterLoadedGame(Game& game);

// The hero's hit points reached 0: the game-over screen, with the defeat's sound.
void enterGameOver(Game& game);

// Space on the game-over screen: map 01 read again, the hero and both elves on their starting
// places with their hit points, and no intro card: the player who lost has been told the
// quest, and Space is "once more, at once". Only those are reset: the route, the marker, the
// route overlay switch, the chase flags and the animations stay as the lost game left them.
void restartGame(Game& game);

// Main menu in the pause menu, once the autosave has kept the game (or the player chose to
// leave it unsaved, play/leave_step.h): the title, its music from the start and the map's
// ambience stopped.
void returnToTitle(Game& game);
