#pragma once
#include <vector>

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
};

// What the event handling and the frame steps remember of the mouse and the Space key.
struct InputState {
    int mouseX = 0;  // written only by motion events
    int mouseY = 0;
    bool mouseDown = false;    // a left press nobody has acted on yet
    bool leftHeld = false;     // the left button is down, acted on or not (a slider's drag)
    bool moveRequest = false;  // a left press not yet turned into a route
    bool spaceDown = false;    // Space pressed and not released
    bool spaceLatch = false;   // a warp fired on this press of Space
    bool cursorBlocked = false;  // recomputed by every world step
    std::vector<int> panelKeys;  // keys for the open settings panel, in order, until it reads them
    std::vector<int> menuKeys;   // up, down and Enter for the menu on screen, until it reads them
};
