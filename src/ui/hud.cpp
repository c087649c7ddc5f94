/*
 * Draws the bottom panel with its life bar and two labels, and the inventory overlay. drawPanel
 * first brings the bar's width and the labels up to date, then either copies a texture holding the
 * finished panel or draws the five pieces straight to the screen. That texture is reused while the
 * sprites, texts, renderer and reset count noted at its drawing still match; otherwise it is drawn
 * anew, and a failure there falls back to the pieces. The load functions also set the places, so
 * they come before drawing.
 */
#include "ui/hud.h"

#include <SDL.h>

#include <algorithm>

#include "gfx/renderer.h"
#include "gfx/screen.h"
#include "hero/hero.h"

// One sprite is moved from cell to cell and drawn each time, so its position before the call does
// not matter. With a cell 40 pixels wide, column 9 would lie at 100 + 9 * 40 = 460.
void InventoryGrid::draw()
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cell.x = originX + column * cell.w;
            cell.y = originY + row * cell.h;
            cell.draw();
        }
    }
}

std::string hpText(int hitPoints, Language language)
{
    // The number is shown as it is, not clamped like the bar: 12 hit points read "12/10" beside a
    // full bar.
    return textsFor(language).hitPointsPrefix + std::to_string(hitPoints) + "/10";
}

std::string mapLabelText(const std::string& code, Language language)
{
    return textsFor(language).mapPrefix + code;
}

int lifeBarWidth(int hitPoints)
{
    // Hit points come from the save file too, so they may be negative or huge: the bar is
    // never narrower than nothing nor longer than its frame, which holds a full hero's ten.
    return std::clamp(hitPoints, 0, fullHitPoints) * lifeBarPixelsPerHitPoint;
}

void loadHudPictures(Hud& hud)
{
    loadTexture("data/img/interface.png", hud.hudPanel);
    loadTexture("data/img/lifebar_bg.png", hud.lifeBarBack);
    loadTexture("data/img/lifebar.png", hud.lifeBar);
    hud.hudPanel.x = 0;
    hud.hudPanel.y = 544;
    hud.lifeBarBack.x = 15;
    hud.lifeBarBack.y = 574;
    hud.lifeBar.x = 18;
    hud.lifeBar.y = 578;
}

void loadInventoryPictures(Hud& hud, Language language)
{
    loadTexture(wordedPicturePath(language, "inv.png"), hud.inventoryPanel);
    loadTexture("data/img/cell.png", hud.inventoryGrid.cell);
    hud.inventoryPanel.x = 50;
    hud.inventoryPanel.y = 47;
    hud.inventoryGrid.cell.x = 0;
    hud.inventoryGrid.cell.y = 0;
}

namespace {

// Compares the texture's address, not its pixels.
bool sameSprite(const Sprite& a, const Sprite& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.texture == b.texture;
}

// The panel's picture stands for the panel only where the panel hides all that lies under it
// (every pixel opaque) and every other piece falls on the panel, or off the screen.
bool panelHoldsEverything(const Hud& hud)
{
    const Sprite& panel = hud.hudPanel;
    // Starts at a mode that fails the test; only a panel that SDL reports as unblended may be
    // replaced by an opaque copy.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (panel.texture == nullptr || SDL_GetTextureBlendMode(panel.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE ||
        !SDL_RenderTargetSupported(gRenderer)) {
        return false;
    }
    const SDL_Rect screen{0, 0, pictureWidth, pictureHeight};
    const SDL_Rect panelRect{panel.x, panel.y, panel.w, panel.h};
    for (const Sprite* piece : {&hud.lifeBarBack, &hud.lifeBar, &hud.hpLabel.sprite, &hud.mapLabel.sprite}) {
        const SDL_Rect rect{piece->x, piece->y, piece->w, piece->h};
        SDL_Rect shown{};
        SDL_Rect onPanel{};
        // Only the part of a piece on the screen counts, and it must lie wholly within the panel,
        // since the texture would cut off the rest. A bar of zero width has no intersection and so
        // never stands in the way.
        if (piece->texture != nullptr && SDL_IntersectRect(&rect, &screen, &shown) &&
            !(SDL_IntersectRect(&shown, &panelRect, &onPanel) && SDL_RectEquals(&shown, &onPanel))) {
            return false;
        }
    }
    return true;
}

bool pictureCurrent(const Hud& hud)
{
    const HudPicture& p = hud.picture;
    // The texts are compared besides the sprites because a label rendered again may get a texture
    // of the same size at the address of the freed one; "7/10" turning into "6/10" could otherwise
    // go unseen.
    return p.drawn && p.renderer == gRenderer && p.renderResets == renderResetCount() &&
           sameSprite(p.panel, hud.hudPanel) && sameSprite(p.lifeBarBack, hud.lifeBarBack) &&
           sameSprite(p.lifeBar, hud.lifeBar) && sameSprite(p.hpLabel, hud.hpLabel.sprite) &&
           sameSprite(p.mapLabel, hud.mapLabel.sprite) && p.hpText == hud.hpLabel.renderedText &&
           p.mapText == hud.mapLabel.renderedText;
}

void drawPieces(const Hud& hud, int dx, int dy)
{
    // The order is the stacking order: the panel comes first, or it would cover the rest. Copies
    // are moved, so the Hud's own places stay as they are.
    for (const Sprite* piece : {&hud.hudPanel, &hud.lifeBarBack, &hud.lifeBar, &hud.hpLabel.sprite, &hud.mapLabel.sprite}) {
        Sprite moved = *piece;
        moved.x += dx;
        moved.y += dy;
        moved.draw();
    }
}

// Draws the pieces into the picture at their places on the panel.
bool drawPicture(Hud& hud)
{
    HudPicture& p = hud.picture;
    const Sprite& panel = hud.hudPanel;
    if (p.texture != nullptr && p.renderer == gRenderer) {
        int w = 0;
        int h = 0;
        // A texture of the wrong size, or one from before a renderer reset, is given up here and
        // made again below.
        if (SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) != 0 || w != panel.w || h != panel.h ||
            p.renderResets != renderResetCount()) {
            SDL_DestroyTexture(p.texture);
            p.texture = nullptr;
        }
    }
    if (p.renderer != gRenderer) {
        p.texture = nullptr;  // it went with the renderer it was made on
    }
    // Cleared before the work starts, so that a failure on the way leaves no picture that counts
    // as current and the next frame tries again.
    p.drawn = false;
    p.renderer = gRenderer;
    if (p.texture == nullptr) {
        p.texture = makeTargetTexture(panel.w, panel.h, SDL_BLENDMODE_NONE);
        if (p.texture == nullptr) {
            return false;
        }
    }
    watchRenderResets();
    // The shift takes the panel's corner to the texture's origin: with the panel at (0, 544), the
    // bar's back at (15, 574) is drawn at (15, 30).
    if (!drawIntoTexture(p.texture, [&] { drawPieces(hud, -panel.x, -panel.y); })) {
        return false;
    }

    // The record is written only after the drawing succeeded; pictureCurrent compares against
    // exactly these fields, so a new piece needs a place in both.
    p.renderResets = renderResetCount();
    p.panel = hud.hudPanel;
    p.lifeBarBack = hud.lifeBarBack;
    p.lifeBar = hud.lifeBar;
    p.hpLabel = hud.hpLabel.sprite;
    p.mapLabel = hud.mapLabel.sprite;
    p.hpText = hud.hpLabel.renderedText;
    p.mapText = hud.mapLabel.renderedText;
    p.drawn = true;
    return true;
}

}  // namespace

void drawPanel(Hud& hud, int hitPoints, const std::string& mapCode)
{
    // The bar and labels are updated before the checks below, which compare their sizes and texts
    // with the picture's record.
    hud.lifeBar.w = lifeBarWidth(hitPoints);
    hud.hpLabel.setText(hpText(hitPoints, hud.language));
    hud.mapLabel.setText(mapLabelText(mapCode, hud.language));
    // The order matters: the renderer is tested before anything uses it, and drawPicture runs only
    // when the kept picture is out of date.
    if (!hud.usePicture || gRenderer == nullptr || !panelHoldsEverything(hud) ||
        (!pictureCurrent(hud) && !drawPicture(hud))) {
        drawPieces(hud, 0, 0);
        return;
    }
    const SDL_Rect panel{hud.hudPanel.x, hud.hudPanel.y, hud.hudPanel.w, hud.hudPanel.h};
    SDL_RenderCopy(gRenderer, hud.picture.texture, nullptr, &panel);
}

void drawInventory(Hud& hud)
{
    hud.inventoryPanel.draw();
    hud.inventoryGrid.draw();
}
