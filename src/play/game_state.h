#pragma once
// The mode flags of the frame loop. Main menu, playing and game over are the three modes;
// paused, inventoryOpen and routeOverlay are switches inside play.
struct GameState {
    bool running = true;
    bool inMenu = true;          // set at start-up only: nothing ever returns to the menu
    bool playing = false;
    bool paused = false;
    bool inventoryOpen = false;
    bool routeOverlay = false;
    bool gameOver = false;
    bool musicStarted = false;
    bool helpOpen = false;       // the controls overlay (F1), in the menu or in play
    bool settingsOpen = false;   // the settings panel, over the main menu or the pause menu
    bool muted = false;          // M: every sound off, for this run
    bool inBackground = false;   // the window has lost the input focus
    bool slotListOpen = false;   // Save's or Load's list of slots, over a menu or game over
};
