#pragma once
#include "gfx/sprite.h"
#include "ui/button.h"

struct DrawColour {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    bool operator==(const DrawColour&) const = default;
};

// The menu's pictures, its four buttons (Save is shown only by the pause menu) and the state
// of the clear-colour cycle.
struct MainMenu {
    Sprite menuBackground;
    Sprite logo;
    Sprite highlight;  // the one highlight picture every button shares
    Button saveButton;
    Button newGameButton;
    Button loadButton;
    Button exitButton;
    // Resume and Main menu in the pause menu, and Load greyed while no slot holds a save; loaded
    // on the first frame, not in start-up, which loads its own fixed list of files.
    Button resumeButton;
    Button titleButton;
    Sprite loadButtonOff;
    bool slotPicturesLoaded = false;
    int colorLevel = 255;
    int colorStep = 0;   // set before first use
    int colorPhase = 0;

    // One menu frame's step of the cycle: white down to the phase's colour and back, then the
    // next phase, the change falling exactly on white so the colour never jumps. Phase 5
    // repeats cyan on purpose: there is no magenta phase.
    DrawColour nextColour();
    // x runs -1, -2, ..., -20 and again from -1: never 0.
    void scrollBackground();
    // Every menu frame, before the buttons: the next clear colour, the background, the logo.
    void drawBackdrop();
};

inline constexpr int saveButtonY = 250;
inline constexpr int newGameButtonY = 280;
inline constexpr int loadButtonY = 330;
inline constexpr int exitButtonY = 380;
// The pause menu, top to bottom: Resume, Main menu, Load, then Save and Exit where they have
// always stood (Exit moves up beside Save, pause_menu.h).
inline constexpr int resumeButtonY = 100;
inline constexpr int titleButtonY = 150;
inline constexpr int pauseLoadY = 200;
inline constexpr int gameOverLoadY = 380;    // game over, under the hint to press Space
inline constexpr int menuMusicVolume = 50;
inline constexpr int clickVolume = 50;

// Start-up block of the menu: pictures in their loading order, buttons built from them.
void loadMainMenu(MainMenu& menu);
