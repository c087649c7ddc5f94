#pragma once
#include <vector>

#include "gfx/text_label.h"
#include "ui/quest_view.h"

struct Game;

// What the quest shows beside the world: the things' pictures, the blows' and the potions'
// numbers, the door's prompt, the inventory's names. Drawing only; the quest itself is
// Game::quest.
struct QuestView {
    ItemPictures pictures;
    RiserLetters riserLetters;
    std::vector<Riser> risers;
    // Over the hero on the door, as the warp's prompt is: black letters edged in light.
    TextLabel doorPrompt;
    TextLabel doorPromptEdge = labelInColour(0xcb, 0xdb, 0xfc);
    // Beside the pack in the inventory: the marked cell's item and what it does.
    TextLabel itemName;
    TextLabel itemHint;
    int focusedCell = 0;        // the keyboard's cell in the inventory
    bool keyboardMarks = false;  // the arrows moved last: their cell is marked, not the pointer's
    int pointerX = -1;           // where the pointer was when the arrows took over
    int pointerY = -1;
    int glintTick = 0;
};

// Start-up: the pictures of data/img/items/.
void loadQuestPictures(Game& game);
// A new game or a restart: nothing carried or taken, the door shut, every figure at zero.
void startQuestAfresh(Game& game);

// World step, right after the warps: the potions and the door of this map, and a fallen elf's
// half with its glint.
void drawMapThings(Game& game);
// World step, after the hero has moved: what lies in the hero's cell is picked up.
void pickUpThings(Game& game);
// World step, after the warp: on the door, its prompt; Space with both halves opens it.
void sealedDoorStep(Game& game);
// World step: the drink key drinks the first potion carried.
void drinkKeyStep(Game& game);
// World step, after the elf: the numbers rising over whoever was hit or healed.
void drawRisers(Game& game);
// World step: one more frame played, for the ending's time.
void countPlayedFrame(Game& game);
// An exchange of blows took hit points: the numbers over the hero and the elf, and the count.
void noteBlowNumbers(Game& game, int heroLost, int elfLost, int elfCentreX, int elfTop);

// Instead of the inventory's bare panel: the panel, the grid, what the hero carries and the
// marked item's name. `acting`: neither the pause menu nor another overlay lies over it, so
// its clicks, arrows, Enter and the drink key are the inventory's.
void inventoryStep(Game& game, bool acting);
