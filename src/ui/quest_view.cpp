/*
 * Draws the quest's items on the map and in the inventory, and the numbers that rise over a
 * character. The drawing functions work on copies of the shared pictures, so placing one never
 * moves the loaded original. A riser carries its own position and countdown, while its letters are
 * shared: drawRiser sets them up for the riser at hand, draws, and reports whether that riser
 * should be kept. Code that changes the renderer's draw colour saves it first and restores it
 * afterwards.
 */
#include "ui/quest_view.h"

#include <SDL.h>

#include <cstdlib>

#include "gfx/renderer.h"

void loadItemPictures(ItemPictures& pictures)
{
    loadTexture("data/img/items/potion.png", pictures.potion);
    loadTexture("data/img/items/seal_left.png", pictures.leftHalf);
    loadTexture("data/img/items/seal_right.png", pictures.rightHalf);
    loadTexture("data/img/items/door_sealed.png", pictures.doorSealed);
    loadTexture("data/img/items/door_open.png", pictures.doorOpen);
    loadTexture("data/img/items/glint.png", pictures.glint);
}

const Sprite& pictureOf(const ItemPictures& pictures, Item item)
{
    switch (item) {
    case Item::potion: return pictures.potion;
    case Item::leftSealHalf: return pictures.leftHalf;
    case Item::rightSealHalf: return pictures.rightHalf;
    }
    // Reached just for a value outside the cases above; the reference returned still has to be a
    // valid one.
    return pictures.potion;
}

// The picture is taken by value because its position is overwritten here. One larger than the tile
// gets a negative offset and overhangs on both sides.
void drawInCell(Sprite picture, const Cell& cell, int tileWidth, int tileHeight)
{
    picture.x = cell.column * tileWidth + (tileWidth - picture.w) / 2;
    picture.y = cell.row * tileHeight + (tileHeight - picture.h) / 2;
    picture.draw();
}

void drawGlint(const Sprite& glint, const Cell& cell, int tileWidth, int tileHeight, int tick)
{
    // Shown over the first third of each cycle, brightest in its middle.
    constexpr int shownFrames = glintCycleFrames / 3;
    const int phase = tick % glintCycleFrames;
    if (phase >= shownFrames) {
        return;
    }
    // A triangle over the 30 shown frames: phase 0 gives 0, phase 15 gives 255, and phase 29 gives
    // 255 - 255 * 28 / 30 = 17.
    const int opacity = 255 - 255 * std::abs(2 * phase - shownFrames) / shownFrames;
    Sprite star = glint;
    // Two places on alternate cycles, so the light seems to move over the metal.
    const bool second = (tick / glintCycleFrames) % 2 != 0;
    star.x = cell.column * tileWidth + (second ? tileWidth / 2 - 2 : tileWidth - star.w - 6);
    star.y = cell.row * tileHeight + (second ? tileHeight / 2 : 6);
    drawFaded(star, opacity);
}

int inventoryCellAt(const InventoryGrid& grid, int x, int y)
{
    // Points left of or above the grid are refused before dividing, since integer division rounds
    // towards zero and would put a point one pixel outside into column or row 0. The size test
    // also keeps a grid with no cell size from dividing by zero.
    if (grid.cell.w <= 0 || grid.cell.h <= 0 || x < grid.originX || y < grid.originY) {
        return -1;
    }
    const int column = (x - grid.originX) / grid.cell.w;
    const int row = (y - grid.originY) / grid.cell.h;
    if (column >= grid.columns || row >= grid.rows) {
        return -1;
    }
    // In a grid 4 columns wide, column 2 of row 1 is cell 6. drawCarried undoes this with % and /
    // by the columns, so the two must keep the same order.
    return row * grid.columns + column;
}

void drawCarried(const InventoryGrid& grid, const ItemPictures& pictures, const std::vector<Item>& carried, int marked)
{
    const int cells = grid.columns * grid.rows;
    // Items beyond the grid's last cell are not drawn.
    for (int k = 0; k < cells && k < static_cast<int>(carried.size()); ++k) {
        Sprite picture = pictureOf(pictures, carried[static_cast<size_t>(k)]);
        picture.x = grid.originX + (k % grid.columns) * grid.cell.w + (grid.cell.w - picture.w) / 2;
        picture.y = grid.originY + (k / grid.columns) * grid.cell.h + (grid.cell.h - picture.h) / 2;
        picture.draw();
    }
    // The mark is checked against the grid and not against the items, so an empty cell can be
    // framed too.
    if (marked < 0 || marked >= cells || gRenderer == nullptr) {
        return;
    }
    // A frame of the seal's brass, two pixels inside the cell's own edge.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(gRenderer, 0xfb, 0xf2, 0x36, 255);
    const int x = grid.originX + (marked % grid.columns) * grid.cell.w;
    const int y = grid.originY + (marked / grid.columns) * grid.cell.h;
    // Two one-pixel outlines, at insets 2 and 3, make a frame two pixels thick.
    for (int inset = 2; inset < 4; ++inset) {
        const SDL_Rect frame{x + inset, y + inset, grid.cell.w - 2 * inset, grid.cell.h - 2 * inset};
        SDL_RenderDrawRect(gRenderer, &frame);
    }
    // The frame's draw colour is the next frame's clear colour: it is put back.
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
}

// The riser starts with waiting still true, so its first drawRiser call shows nothing.
Riser makeRiser(int amount, int centreX, int top)
{
    Riser riser;
    riser.x = centreX;
    riser.y = top;
    riser.framesLeft = riserFrames;
    riser.amount = amount;
    return riser;
}

namespace {

void setOpacity(const TextLabel& label, int opacity)
{
    if (label.sprite.texture != nullptr) {
        SDL_SetTextureAlphaMod(label.sprite.texture, static_cast<Uint8>(opacity));
    }
}

}  // namespace

bool drawRiser(Riser& riser, RiserLetters& letters)
{
    if (riser.framesLeft <= 0) {
        return false;
    }
    // This call neither draws nor counts, so the full 45 frames are still to come. The call that
    // draws the last of them already returns false.
    if (riser.waiting) {
        riser.waiting = false;
        return true;
    }
    const bool hurt = riser.amount < 0;
    // Risers share these labels, so text, position and opacity are set again for each one before
    // it is drawn.
    TextLabel& digits = hurt ? letters.hurt : letters.heal;
    TextLabel& edge = hurt ? letters.hurtEdge : letters.healEdge;
    // A blow's digits are written without a sign; its minus is drawn as a bar further down. An
    // amount of 0 counts as healing and reads "+0".
    digits.setText((hurt ? "" : "+") + std::to_string(std::abs(riser.amount)));
    const int gone = riserFrames - riser.framesLeft;
    // Up a pixel every second frame; fading over its last third.
    const int rise = gone / 2;
    // Full until 15 frames are left, then falling evenly: 14 left gives 238, 1 left gives 17.
    const int opacity = riser.framesLeft >= riserFrames / 3 ? 255 : 255 * riser.framesLeft * 3 / riserFrames;
    // Room for the minus: a bar 6 wide and a gap of 2. It is part of the width, so sign and digits
    // are centred together.
    const int minusWidth = hurt ? 8 : 0;
    const int width = digits.sprite.w + minusWidth;
    const int left = riser.x - width / 2;
    digits.sprite.x = left + minusWidth;
    digits.sprite.y = riser.y - rise;
    edge.setText(digits.renderedText);
    setOpacity(digits, opacity);
    setOpacity(edge, opacity);
    drawOutlined(digits, edge);
    // The opacity belongs to the texture, which the labels keep between calls, so it is set back
    // to full.
    setOpacity(digits, 255);
    setOpacity(edge, 255);
    if (minusWidth > 0 && gRenderer != nullptr) {
        // The minus: a bar as long as a digit is wide, at the height of the digits' middle,
        // edged like the letters.
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
        SDL_GetRenderDrawBlendMode(gRenderer, &mode);
        // Filled rectangles ignore alpha unless the renderer blends; without this the minus would
        // stay solid while the digits fade.
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
        const int barY = digits.sprite.y + digits.sprite.h / 2;
        // One pixel larger than the bar on each side: 8 by 4 around 6 by 2.
        const SDL_Rect outline{left - 1, barY - 2, minusWidth, 4};
        const SDL_Rect bar{left, barY - 1, minusWidth - 2, 2};
        SDL_SetRenderDrawColor(gRenderer, edge.red, edge.green, edge.blue, static_cast<Uint8>(opacity));
        SDL_RenderFillRect(gRenderer, &outline);
        SDL_SetRenderDrawColor(gRenderer, digits.red, digits.green, digits.blue, static_cast<Uint8>(opacity));
        SDL_RenderFillRect(gRenderer, &bar);
        // The frame's draw colour is the next frame's clear colour: it is put back.
        SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
        SDL_SetRenderDrawBlendMode(gRenderer, mode);
    }
    riser.framesLeft -= 1;
    return riser.framesLeft > 0;
}
