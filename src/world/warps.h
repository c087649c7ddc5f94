#pragma once
#include <string>

#include "gfx/animation.h"

struct Game;

// The map a warp cell leads to: logic value n gives map n - 1 written with two digits ("01"
// for 2, "10" for 11); a target of three or more digits gives the empty code.
std::string warpMapCode(int logicValue);

// The shimmer's pictures: 01..06 and back through 05..02, 12 frames each.
Animation buildWarpAnimation(const std::vector<Sprite>& pictures);
inline constexpr int warpPictureCount = 6;
inline constexpr int warpFrameDelay = 12;

// "Нажмите пробел" (press Space) in cp1251.
inline constexpr const char* warpPromptText = "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB";

// World step, right after the map: the shimmer advances, then shows on every warp cell - also
// on a map without any, so every map keeps the same beat.
void drawWarps(Game& game);

// World step, right after the hero: the prompt while the hero's centre is on a warp cell, and
// the warp on a fresh press of Space. One press warps at most once however long it is held.
void checkWarp(Game& game);
