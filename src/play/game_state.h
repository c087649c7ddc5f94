#pragma once
#include "play/modes.h"

// What the frame loop runs. The mode is written only by the changes of play/modes.h; the
// switches below lie over it (paused, inventoryOpen and routeOverlay inside play, the help,
// the settings panel and the slot list over whichever mode shows them).
struct GameState {
    bool running = true;
    Mode mode = Mode::title;
    bool paused = false;
    bool inventoryOpen = false;
    bool routeOverlay = false;
    bool musicStarted = false;
    bool helpOpen = false;       // the controls overlay (F1), in the menu or in play
    // New game's card of the quest, over the frozen first map: opened as New game's own frame
    // ends (that frame plays, as it always did), closed as the frame of the next key, click,
    // tap or button ends (that frame stays frozen: play resumes as from New game's).
    bool introOpen = false;
    bool introPending = false;    // New game's frame: the card opens when it ends
    bool introDismissed = false;  // a press came: the card closes when this frame ends
    bool settingsOpen = false;   // the settings panel, over the main menu or the pause menu
    bool muted = false;          // M: every sound off, for this run
    bool inBackground = false;   // the window has lost the input focus
    bool slotListOpen = false;   // Save's or Load's list of slots, over a menu or game over
    bool importQuestionOpen = false;   // the question before an import, over a menu or game over
    // Exit's or Main menu's question after a failed autosave, over the pause menu; in a browser
    // also the few frames Exit waits for the store's answer before it leaves or asks.
    bool leaveQuestionOpen = false;

    bool inTitle() const { return mode == Mode::title; }
    bool playing() const { return mode == Mode::playing; }
    bool gameOver() const { return mode == Mode::gameOver; }
};
