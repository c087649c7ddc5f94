#pragma once
#include "gfx/animation.h"
#include "gfx/sprite.h"

// One dark elf. Its animation's frames always stand at (x, y): whoever moves the elf moves
// every frame in the same step. Its rectangle is (x, y) with the size of frame 0.
struct Monster {
    Animation animation;
    int hitTimer = 0;       // frames of contact since the last exchange of blows
    int hitInterval = 25;   // frames of contact per exchange: one hit point each side
    int x = 0;
    int y = 0;
    int aggroRange = 150;   // chase range in pixels, on each axis separately
    int speed = 1;          // pixels per chase step on each axis
    int hitPoints = 5;
    bool chasing = false;   // was within range at its last chase step

    void placeAt(int newX, int newY);
    // One step of each axis toward the target, or none (and not chasing) when the target is
    // out of range on either axis.
    void chase(int targetX, int targetY);
    Sprite rect() const;
    bool alive() const { return hitPoints > 0; }
    // The picture of the previous step: the running walk while chasing, else frame 0.
    void render();
    // The picture of its last step, nothing advanced: the frozen world.
    void drawStill() const { animation.draw(); }
};

Monster buildMonster(const Animation& animation, int x, int y);

// Inclusive on every side: rectangles that share only an edge or a corner touch.
bool inContact(const Sprite& a, const Sprite& b);

inline constexpr int elfFrameCount = 8;
inline constexpr int elfWalkDelay = 12;
inline constexpr int elfAStartX = 75;
inline constexpr int elfAStartY = 440;
inline constexpr int elfBStartX = 200;
inline constexpr int elfBStartY = 200;
inline constexpr int elfStartHitPoints = 5;
