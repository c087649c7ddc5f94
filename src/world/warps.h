#pragma once
#include <string>

#include "gfx/animation.h"
#include "world/tile_map.h"

// The map a warp cell leads to: logic value n gives map n - 1 written with two digits ("01"
// for 2, "10" for 11); a target of three or more digits gives the empty code.
std::string warpMapCode(int logicValue);

// The shimmer's pictures: 01..06 and back through 05..02, 12 frames each.
Animation buildWarpAnimation(const std::vector<Sprite>& pictures);
inline constexpr int warpPictureCount = 6;
inline constexpr int warpFrameDelay = 12;

// The shimmer advances one frame, then shows on every warp cell of the map - also on a map
// without any, so every map keeps the same beat.
void drawWarpCells(Animation& warp, const TileMap& map);

// The logic value of the warp cell under the hero's centre, or 0 when the centre is on no warp
// cell (a free or blocked cell, or off the map).
int warpUnderHero(const TileMap& map, const Sprite& hero);
