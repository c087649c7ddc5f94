#pragma once
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "quest/quest.h"
#include "ui/hud.h"

// The pictures of what the hero finds: drawn on the map where it lies and in the inventory's
// cells. From data/img/items/, made by tools/gen_items.py.
struct ItemPictures {
    Sprite potion;
    Sprite leftHalf;
    Sprite rightHalf;
    Sprite doorSealed;
    Sprite doorOpen;
    Sprite glint;
};

void loadItemPictures(ItemPictures& pictures);
const Sprite& pictureOf(const ItemPictures& pictures, Item item);

// A picture of one cell's size drawn in a map cell.
void drawInCell(Sprite picture, const Cell& cell, int tileWidth, int tileHeight);
// A dropped half's glint: a small star that comes and goes by the frame count `tick`, over
// the top right of the half's cell, so the player sees there is something to take.
void drawGlint(const Sprite& glint, const Cell& cell, int tileWidth, int tileHeight, int tick);
// How long one glint lasts, in frames: it shows for part of it and rests for the rest.
inline constexpr int glintCycleFrames = 90;

// The inventory's cell under a point, counted rows first from 0; -1 off the grid.
int inventoryCellAt(const InventoryGrid& grid, int x, int y);
// What the hero carries, one picture a cell, centred in it; the cell `marked` (the pointer's or
// the keyboard's) framed. -1 marks none.
void drawCarried(const InventoryGrid& grid, const ItemPictures& pictures, const std::vector<Item>& carried,
                 int marked);

// A "−1" or "+5" rising from over a character and fading: what a blow took, what a potion gave.
// Written with a true minus (the font has none, so it is drawn as a bar of the digits' stroke).
struct Riser {
    int x = 0;   // the centre of the text
    int y = 0;   // its top when it began
    int framesLeft = 0;
    int amount = 0;  // negative: a blow; positive: healing
    // Shown from the frame after the one it began in, as a blow's flash is: the frame of the
    // blow is drawn before the blow is struck.
    bool waiting = true;
};
inline constexpr int riserFrames = 45;  // three quarters of a second at 60 frames a second

// The risers' letters, rendered on their first use and kept: a blow's red digits, healing's
// green ones, and the dark edge both are laid on.
struct RiserLetters {
    TextLabel hurt = labelInColour(0xfb, 0x60, 0x50);
    TextLabel heal = labelInColour(0x99, 0xe5, 0x50);
    TextLabel hurtEdge = labelInColour(0x22, 0x20, 0x34);
    TextLabel healEdge = labelInColour(0x22, 0x20, 0x34);
};

Riser makeRiser(int amount, int centreX, int top);
// Draws the riser one frame further on and counts the frame; false once it is over.
bool drawRiser(Riser& riser, RiserLetters& letters);
