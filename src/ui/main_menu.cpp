/*
 * Loads the menu's pictures and advances its animated backdrop. Each drawBackdrop call takes one
 * step of the colour cycle and one of the scroll, so both run at the frame rate. The colour is
 * left in the renderer as its draw colour; nothing is cleared here.
 */
#include "ui/main_menu.h"

#include <SDL.h>

#include "gfx/renderer.h"

DrawColour MainMenu::nextColour()
{
    // The turn is tested before the step, so the level stays within 0 to 255. From the initial
    // level 255 and phase 0, the first call moves to phase 1 and returns {254, 255, 254, 255};
    // phase 0 comes up after phase 5.
    if (colorLevel == 0) {
        colorStep = 1;
    } else if (colorLevel == 255) {
        colorPhase += 1;
        colorStep = -1;
        if (colorPhase == 6) {
            colorPhase = 0;
        }
    }
    colorLevel += colorStep;
    const int l = colorLevel;
    switch (colorPhase) {
    case 0: return {255, l, l, 255};
    case 1: return {l, 255, l, 255};
    case 2: return {l, l, 255, 255};
    case 3: return {255, 255, l, 255};
    default: return {l, 255, 255, 255};  // phases 4 and 5
    }
}

void MainMenu::scrollBackground()
{
    menuBackground.x -= 1;
    menuBackground.draw();
    // An exact match is enough because x starts at 0 and falls by 1 a call.
    if (menuBackground.x == -20) {
        menuBackground.x = 0;
    }
}

void MainMenu::drawBackdrop()
{
    const DrawColour colour = nextColour();
    SDL_SetRenderDrawColor(gRenderer, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                           static_cast<Uint8>(colour.b), static_cast<Uint8>(colour.a));
    scrollBackground();
    logo.draw();
}

void loadMainMenu(MainMenu& menu)
{
    loadTexture("data/img/bg_menu.png", menu.menuBackground);
    loadTexture("data/img/logo.png", menu.logo);
    loadTexture("data/img/button_hover.png", menu.highlight);
    menu.newGameButton = buildButton(menu.highlight, "data/img/button_ng_n.png", newGameButtonY,
                                     "\xCD\xEE\xE2\xE0\xFF \xE8\xE3\xF0\xE0");
    menu.loadButton = buildButton(menu.highlight, "data/img/button_load_n.png", loadButtonY,
                                  "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC");
    menu.saveButton = buildButton(menu.highlight, "data/img/button_save_n.png", saveButtonY,
                                  "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC");
    menu.exitButton = buildButton(menu.highlight, "data/img/button_exit_n.png", exitButtonY,
                                  "\xC2\xFB\xF5\xEE\xE4");
    menu.menuBackground.x = 0;
    menu.menuBackground.y = 0;
    menu.logo.x = 400 - menu.logo.w / 2;
    menu.logo.y = 20;
}

