#include "world/warps.h"

#include "app/game.h"

std::string warpMapCode(int logicValue)
{
    const std::string number = std::to_string(logicValue - 1);
    if (number.size() == 1) {
        return "0" + number;
    }
    if (number.size() == 2) {
        return number;
    }
    return {};
}

Animation buildWarpAnimation(const std::vector<Sprite>& pictures)
{
    std::vector<Sprite> frames = pictures;
    for (int n = warpPictureCount - 2; n >= 1; --n) {
        frames.push_back(pictures[static_cast<size_t>(n)]);
    }
    return buildAnimation(frames, warpFrameDelay, static_cast<int>(frames.size()));
}

void drawWarps(Game& game)
{
    Animation& warp = game.warpAnimation;
    const TileMap& map = game.world.map;
    warp.advance();
    for (int i = 0; i < map.rowCount; ++i) {
        for (int j = 0; j < map.columnCount; ++j) {
            if (map.logic[i][j] >= logicFirstWarp) {
                warp.moveTo(j * map.tileWidth(), i * map.tileHeight());
                warp.draw();
            }
        }
    }
}

void checkWarp(Game& game)
{
    const Sprite hero = game.hero.rect();
    const TileMap& map = game.world.map;
    const int centreX = hero.x + hero.w / 2;
    const int centreY = hero.y + hero.h / 2;
    // A hero placed off the map (only an edited save can do that) reads no cell: no warp. A
    // centre a few pixels left of or above the map would truncate into column or row 0.
    if (centreX < 0 || centreY < 0) {
        return;
    }
    const Cell cell = map.cellOf(centreX, centreY);
    const int value = map.logicAt(cell.row, cell.column);
    if (value <= logicBlocked) {
        return;
    }
    // Placed from the hero rectangle's corner, not its centre.
    game.warpPrompt.sprite.x = hero.x - 40;
    game.warpPrompt.sprite.y = hero.y - 20;
    game.warpPrompt.draw();
    InputState& input = game.input;
    if (input.spaceDown && !input.spaceLatch) {
        changeMap(game.world, warpMapCode(value));
        input.spaceDown = false;
        input.spaceLatch = true;
    }
}
