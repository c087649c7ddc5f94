#include "play/hero_step.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "play/game.h"
#include "play/key_walk.h"

namespace {

// The overlay is drawn on the 32-pixel grid the game is laid out for, whatever the tile size.
constexpr int overlayCell = 32;
constexpr int markerInset = 11;  // a 10-pixel marker 11 pixels in sits in the middle of a cell

}  // namespace

void requestRoute(Game& game)
{
    InputState& input = game.input;
    const ActionState& press = input.of(Action::click);
    if (!press.live() || press.pressCount == game.routedPress) {
        return;
    }
    game.routedPress = press.pressCount;
    const TileMap& map = game.world.map;
    const int width = map.tileWidth();
    const int height = map.tileHeight();
    if (!input.cursorBlocked) {
        game.markerX = (input.mouseX / width) * width + markerInset;
        game.markerY = (input.mouseY / height) * height + markerInset;
        game.markerPlaced = true;
    }
    const Cell heroCell = map.cellOf(game.hero.centreX(), game.hero.centreY());
    const Cell pointerCell{input.mouseX / width, input.mouseY / height};
    game.lastClick = LastClick{true, heroCell, pointerCell};
    game.route = game.routeSearch.findRoute(game.world.navGrid, heroCell.column, heroCell.row,
                                            pointerCell.column, pointerCell.row);
}

void drawWalkIndicators(Game& game)
{
    const Hero& hero = game.hero;
    if (hero.facing == facingIdle) {
        return;
    }
    Sprite& marker = game.destinationMarker;
    if (game.lastClick.sameCell()) {
        if (!hero.pathX.empty()) {
            marker.x = hero.pathX.back() - marker.w / 2;
            marker.y = hero.pathY.back() - marker.h / 2;
            marker.draw();
        }
    } else if (game.markerPlaced) {
        marker.x = game.markerX;
        marker.y = game.markerY;
        marker.draw();
    }

    if (!game.state.routeOverlay) {
        return;
    }
    // The whole route from the cell of the press, the steps already walked included. The
    // blend mode is never set, so the alpha of 0 has no effect: the lines are opaque white,
    // and white stays the draw colour until the next playing frame sets its grey.
    int x = game.lastClick.heroCell.column * overlayCell + overlayCell / 2;
    int y = game.lastClick.heroCell.row * overlayCell + overlayCell / 2;
    for (char digit : game.route) {
        const int d = digit - '0';
        if (d < 0 || d > 7) {
            continue;
        }
        SDL_SetRenderDrawColor(gRenderer, 255, 255, 255, 0);
        const int endX = x + columnDelta[d] * overlayCell;
        const int endY = y + rowDelta[d] * overlayCell;
        SDL_RenderDrawLine(gRenderer, x, y, endX, endY);
        x = endX;
        y = endY;
    }
}

void moveHero(Game& game)
{
    if (walkByKeys(game)) {
        return;
    }
    InputState& input = game.input;
    if (game.lastClick.sameCell()) {
        if (game.hero.walkDirect(input.live(Action::click), input.mouseX, input.mouseY, input.cursorBlocked)) {
            usePress(input, Action::click);
        }
        return;
    }
    // A press on a blocked cell is used up here: it starts no walk, now or later.
    if (input.cursorBlocked) {
        usePress(input, Action::click);
    }
    // Route following takes every press it is given: with no route it starts no line.
    const bool press = input.live(Action::click);
    usePress(input, Action::click);
    game.hero.followRoute(press, game.route);
}
