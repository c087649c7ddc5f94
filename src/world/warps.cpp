#include "world/warps.h"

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

void drawWarpCells(Animation& warp, const TileMap& map)
{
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

int warpUnderHero(const TileMap& map, const Sprite& hero)
{
    const int centreX = hero.x + hero.w / 2;
    const int centreY = hero.y + hero.h / 2;
    // A hero placed off the map (only an edited save can do that) reads no cell: no warp. A
    // centre a few pixels left of or above the map would truncate into column or row 0.
    if (centreX < 0 || centreY < 0) {
        return 0;
    }
    const Cell cell = map.cellOf(centreX, centreY);
    const int value = map.logicAt(cell.row, cell.column);
    return value > logicBlocked ? value : 0;
}
