/*
 * Steps a monster toward a target, draws it and tests rectangles for contact. The chase step
 * leaves its outcome in a flag, which rendering reads to run the walk or rewind it.
 */
#include "monsters/monster.h"

#include <cstdlib>

Monster buildMonster(const Animation& animation, int x, int y)
{
    Monster monster;
    monster.animation = animation;
    monster.placeAt(x, y);
    return monster;
}

void Monster::placeAt(int newX, int newY)
{
    x = newX;
    y = newY;
    animation.moveTo(x, y);
}

void Monster::chase(int targetX, int targetY)
{
    // The limit itself is still in range: at 150, a gap of 150 is chased and 151 is not.
    if (std::abs(targetX - x) > aggroRange || std::abs(targetY - y) > aggroRange) {
        chasing = false;
        return;
    }
    // The axes move independently: diagonal until one coordinate matches, then straight.
    if (x < targetX) {
        x += speed;
    } else if (x > targetX) {
        x -= speed;
    }
    if (y < targetY) {
        y += speed;
    } else if (y > targetY) {
        y -= speed;
    }
    animation.moveTo(x, y);
    chasing = true;
}

Sprite Monster::rect() const
{
    Sprite r;
    r.x = x;
    r.y = y;
    // Without frames, the size keeps whatever a new Sprite starts with.
    if (!animation.frames.empty()) {
        r.w = animation.frames[0].w;
        r.h = animation.frames[0].h;
    }
    return r;
}

void Monster::render()
{
    if (chasing) {
        animation.advance();
    } else {
        animation.rewind();
    }
    animation.draw();
}

bool inContact(const Sprite& a, const Sprite& b)
{
    // With a.x 0 and a.w 10, a b.x of 10 passes the first test and 11 fails it.
    return a.x + a.w >= b.x && a.x <= b.x + b.w && a.y + a.h >= b.y && a.y <= b.y + b.h;
}
