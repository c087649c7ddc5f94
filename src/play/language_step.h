#pragma once
#include "ui/texts.h"

struct Game;

// Puts the whole game into a language at once: the menu's four buttons, the inventory panel
// and the game-over picture are reloaded from the language's folder, the warp prompt is
// rendered again and the HUD's labels take the language's texts from the next frame on.
// Every rectangle keeps its corner, so a button stays where it stood (Exit too, where the
// pause menu moved it). The language becomes the live setting, so the settings file keeps
// it. Start-up calls it when the settings ask for a language other than Russian, the settings
// panel when the player picks one.
void applyLanguage(Game& game, Language language);

// Every frame, before the overlays: the texts that name a bound key follow the bindings and
// the language (the warp prompt, the game-over hint, the main menu's hint, the settings
// panel's footer, the volume plate's mute key). A text that has not changed keeps its
// texture, so this costs a comparison on most frames.
void nameBoundKeys(Game& game);
