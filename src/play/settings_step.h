#pragma once

struct Game;

// The gear in the top right corner of the main menu and the pause menu, and the settings panel
// over them while it is open; called after the menu's own buttons. In the main menu also the
// hint that F1 shows the controls.
void menuSettingsStep(Game& game, bool mainMenu);
