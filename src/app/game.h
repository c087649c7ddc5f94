#pragma once
#include <string>

#include "app/audio.h"
#include "app/game_state.h"
#include "gfx/animation.h"
#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "hero/hero.h"
#include "hero/route_search.h"
#include "monsters/monster.h"
#include "ui/cursors.h"
#include "ui/hud.h"
#include "ui/main_menu.h"
#include "world/world.h"

struct SDL_Window;

// The hero's cell and the pointer's cell of the latest route request. Until the first request
// there is none, and the two cells count as different.
struct LastClick {
    bool made = false;
    Cell heroCell;
    Cell pointerCell;

    bool sameCell() const { return made && heroCell == pointerCell; }
};

// Everything the frame loop owns. Start-up builds it, runFrame runs one frame on it, shutdown
// ends it; main and the frame tests drive the same three functions.
struct Game {
    GameState state;
    InputState input;
    SDL_Window* window = nullptr;
    Cursors cursors;
    Audio audio;

    World world;
    Hero hero;
    Sprite destinationMarker;
    int markerX = 0;  // markerPoint: the marker's corner for route walks
    int markerY = 0;
    bool markerPlaced = false;
    std::string route;  // the stored route string, the latest search result
    LastClick lastClick;
    RouteSearch routeSearch;

    Animation warpAnimation;
    TextLabel warpPrompt;
    Monster elfA;
    Monster elfB;
    MainMenu menu;
    Hud hud;
    Sprite gameOverPicture;
};

// Start-up in its fixed order. False with a one-line reason when the game cannot run at all:
// no data/ folder here, or no video layer, window or renderer.
bool startGame(Game& game, std::string& failure);

// One frame: events, clear, the mode steps, present.
void runFrame(Game& game);

// Renderer, window, font layer, media layer, in this order. The mixer is not closed.
void shutdownGame(Game& game);
