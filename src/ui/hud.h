#pragma once
#include <string>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "ui/texts.h"

// The empty 10 x 4 grid of the inventory overlay; nothing is ever placed in it.
struct InventoryGrid {
    Sprite cell;
    int originX = 100;
    int originY = 300;
    int columns = 10;
    int rows = 4;

    void draw();
};

struct SDL_Renderer;

// The bottom panel as last drawn, with its life bar and labels, kept in a texture of the
// panel's size and copied each frame without blending: one copy of opaque pixels instead of
// five, three of them blended. It is drawn again when anything drawn in it changes (a
// sprite's picture, place or size, a label's text), on another renderer, or after the
// renderer reported lost targets.
struct HudPicture {
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    unsigned renderResets = 0;
    bool drawn = false;
    Sprite panel, lifeBarBack, lifeBar, hpLabel, mapLabel;
    std::string hpText, mapText;
};

// The bottom panel and the inventory overlay's panel.
struct Hud {
    Sprite hudPanel;
    Sprite lifeBarBack;
    Sprite lifeBar;
    Sprite inventoryPanel;
    TextLabel hpLabel;
    TextLabel mapLabel;
    InventoryGrid inventoryGrid;
    Language language = Language::russian;  // of both labels' texts
    HudPicture picture;
    bool usePicture = true;  // false draws the five pieces each frame, as the tests compare
};

inline constexpr int lifeBarPixelsPerHitPoint = 10;

int lifeBarWidth(int hitPoints);                  // 10 pixels a hit point
// "HP: 7/10"; "Карта: " in cp1251 (or "Map: "), then the code.
std::string hpText(int hitPoints, Language language = Language::russian);
std::string mapLabelText(const std::string& code, Language language = Language::russian);

// The panel's pictures and the life bar's.
void loadHudPictures(Hud& hud);
// The inventory's picture, worded in this language, and its cell.
void loadInventoryPictures(Hud& hud, Language language);
// The panel, the life bar and both labels for these hit points and this map code; a label is
// rendered again only when its text changes, the panel's picture only when any of it does.
void drawPanel(Hud& hud, int hitPoints, const std::string& mapCode);
void drawInventory(Hud& hud);
