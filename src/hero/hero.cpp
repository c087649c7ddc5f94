/*
 * The hero walks along a stored line of points. lineTo fills the path and sets facing,
 * advanceOnLine moves lineStep along it and hands the point to placeAt, and facing back at idle is
 * the sign that the line is done. walkDirect lays one line to a pressed point, followRoute one
 * line per digit through stepToward, and both then take a step in the same call. The position has
 * no field of its own: it is read back from walkDown's first frame, whichever animation is shown.
 */
#include "hero/hero.h"

#include <cstdlib>

#include "hero/route_search.h"

Hero buildHero(const std::vector<Sprite>& left, const std::vector<Sprite>& right,
               const std::vector<Sprite>& down, const std::vector<Sprite>& up, const Sprite& tile)
{
    Hero hero;
    hero.walkLeft = buildAnimation(left, heroWalkDelay, static_cast<int>(left.size()));
    hero.walkRight = buildAnimation(right, heroWalkDelay, static_cast<int>(right.size()));
    hero.walkDown = buildAnimation(down, heroWalkDelay, static_cast<int>(down.size()));
    hero.walkUp = buildAnimation(up, heroWalkDelay, static_cast<int>(up.size()));
    hero.tileSprite = tile;
    // The position lives in the frames, so this has to wait until the animations are built.
    hero.placeAt(heroStartX, heroStartY);
    return hero;
}

namespace {

void centreAnimation(Animation& animation, int x, int y)
{
    if (animation.frames.empty()) {
        return;
    }
    const Sprite& first = animation.frames[0];
    // centreX and centreY add the same rounded-down halves back, so a point survives the round
    // trip: a 45-wide frame centred on 300 starts at 278, and 278 + 22 is 300 again.
    animation.moveTo(x - first.w / 2, y - first.h / 2);
}

}  // namespace

void Hero::placeAt(int x, int y)
{
    for (Animation* animation : {&walkLeft, &walkRight, &walkDown, &walkUp}) {
        centreAnimation(*animation, x, y);
    }
}

Sprite Hero::rect() const
{
    if (walkDown.frames.empty()) {
        return Sprite{};
    }
    Sprite rectangle = walkDown.frames[0];
    rectangle.texture = nullptr;
    return rectangle;
}

int Hero::centreX() const
{
    const Sprite r = rect();
    return r.x + r.w / 2;
}

int Hero::centreY() const
{
    const Sprite r = rect();
    return r.y + r.h / 2;
}

Cell Hero::cell() const
{
    return Cell{centreX() / tileSizeOf(tileSprite.w), centreY() / tileSizeOf(tileSprite.h)};
}

void Hero::lineTo(int tx, int ty)
{
    int x = centreX();
    int y = centreY();
    const int dx = std::abs(tx - x);
    const int dy = std::abs(ty - y);
    const int sx = x < tx ? 1 : -1;
    const int sy = y < ty ? 1 : -1;
    int err = dx - dy;
    pathX.clear();
    pathY.clear();
    // From (300, 300) to (303, 301) the passes store (300, 300), (301, 300) and (302, 301), and
    // the end is added after the loop. A target equal to the centre runs no pass: the path is that
    // one point and facing stays as it was.
    while (!(x == tx && y == ty)) {
        pathX.push_back(x);
        pathY.push_back(y);
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
            facing = sx == 1 ? facingRight : facingLeft;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
            facing = sy == 1 ? facingDown : facingUp;
        }
    }
    pathX.push_back(tx);
    pathY.push_back(ty);
}

void Hero::stepToward(char digit)
{
    if (digit < '0' || digit > '7') {
        return;
    }
    // Diagonal steps show the up or down animation: there are only four walks to show.
    static constexpr int facingOfDirection[8] = {facingUp,   facingUp,   facingRight, facingDown,
                                                 facingDown, facingDown, facingLeft,  facingUp};
    const int d = digit - '0';
    const int width = tileSizeOf(tileSprite.w);
    const int height = tileSizeOf(tileSprite.h);
    const Cell here = cell();
    const int column = here.column + columnDelta[d];
    const int row = here.row + rowDelta[d];
    // With 40-pixel tiles a hero at x = 300 is in column 7, and digit '2' aims at 8 * 40 + 20 =
    // 340. The line starts at the hero's real centre, so one standing off the middle of a cell is
    // brought back to a middle.
    lineTo(column * width + width / 2, row * height + height / 2);
    // This has to follow lineTo, which sets facing itself.
    facing = facingOfDirection[d];
}

void Hero::advanceOnLine()
{
    if (facing == facingIdle) {
        return;
    }
    const int n = static_cast<int>(pathX.size());
    if (n == 0) {
        facing = facingIdle;
        return;
    }
    // The test keeps lineStep + speed at n - 1 or less. With 40 points and speed 2 the index goes
    // from 36 to 38; the next call finds 38 not below 38, lands on 39 and goes idle.
    if (lineStep < n - speed && speed < n) {
        lineStep += speed;
    } else {
        facing = facingIdle;
        lineStep = n - 1;
    }
    placeAt(pathX[static_cast<size_t>(lineStep)], pathY[static_cast<size_t>(lineStep)]);
}

bool Hero::walkDirect(bool press, int x, int y, bool blocked)
{
    // Tested on every call while the press lasts, so a press that cannot start yet (over a
    // blocked cell or the panel) starts as soon as the pointer moves off it.
    const bool starts = press && y < hudTop && !blocked;
    if (starts) {
        // An index left from the old line would put the hero partway along the new one, or at its
        // end.
        lineStep = 0;
        lineTo(x, y);
    }
    if (facing != facingIdle) {
        advanceOnLine();
    }
    return starts;
}

void Hero::followRoute(bool press, const std::string& route)
{
    if (press) {
        // A press that finds no route while the hero walks begins no line; the hero then
        // finishes the line it is on from where it stands instead of jumping back to its start.
        const int stepOnOldLine = lineStep;
        lineStep = 0;
        routeIndex = 0;
        const bool beginsLine = !route.empty() && route[0] >= '0' && route[0] <= '7';
        stepToward(route.empty() ? '\0' : route[0]);
        if (!beginsLine) {
            lineStep = stepOnOldLine;
        }
    }
    if (facing != facingIdle) {
        advanceOnLine();
        if (facing == facingIdle) {
            routeIndex += 1;
            lineStep = 0;
            const size_t index = static_cast<size_t>(routeIndex);
            // A further digit sets facing again within this call, so no idle shows between two
            // steps. Past the route's end the '\0' changes nothing and the hero stays idle.
            stepToward(index < route.size() ? route[index] : '\0');
        }
    }
}

void Hero::drawStill() const
{
    switch (facing) {
    case facingLeft: walkLeft.draw(); break;
    case facingRight: walkRight.draw(); break;
    case facingUp: walkUp.draw(); break;
    case facingDown: walkDown.draw(); break;
    default: walkDown.frames.empty() ? void() : walkDown.frames[0].draw(); break;
    }
}

void Hero::render()
{
    Animation* shown = nullptr;
    switch (facing) {
    case facingLeft: shown = &walkLeft; break;
    case facingRight: shown = &walkRight; break;
    case facingUp: shown = &walkUp; break;
    case facingDown: shown = &walkDown; break;
    default: break;
    }
    if (shown == nullptr) {
        for (Animation* animation : {&walkLeft, &walkRight, &walkDown, &walkUp}) {
            animation->rewind();
        }
        walkDown.draw();
        return;
    }
    shown->advance();
    shown->draw();
}

const Sprite& Hero::shownPicture() const
{
    switch (facing) {
    case facingLeft: return walkLeft.current();
    case facingRight: return walkRight.current();
    case facingUp: return walkUp.current();
    case facingDown: return walkDown.current();
    default: return walkDown.current();
    }
}
