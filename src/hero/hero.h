#pragma once
#include <string>
#include <vector>

#include "gfx/animation.h"
#include "world/tile_map.h"

// What `facing` holds: idle, or the walking animation shown.
enum Facing : int { facingIdle = 0, facingLeft = 1, facingRight = 2, facingUp = 3, facingDown = 4 };

// The character the player steers. Its position is the centre of the hero rectangle, frame 0
// of walkDown; placeAt keeps every frame of all four animations centred on that point, so the
// rectangle follows the hero whatever it shows.
// The hit points a hero starts with and the life bar holds.
inline constexpr int fullHitPoints = 10;

struct Hero {
    Animation walkLeft;
    Animation walkRight;
    Animation walkDown;
    Animation walkUp;
    Sprite tileSprite;       // a copy of tile 1: its size is the tile size the hero walks by
    std::vector<int> pathX;  // every point of the current line, start and end included
    std::vector<int> pathY;
    int facing = facingIdle;
    int lineStep = 0;        // index of the point the hero was last placed on
    int hitPoints = fullHitPoints;
    int speed = 2;           // points of the line per frame
    int routeIndex = 0;      // index in route of the step being walked

    void placeAt(int x, int y);
    // Bresenham from the centre to (x, y); facing follows every pass, so afterwards it names
    // the last pass's y direction if that pass moved in y, else its x direction.
    void lineTo(int x, int y);
    void stepToward(char digit);
    void advanceOnLine();
    // A straight line toward (x, y) for a new press, then a step along it every call. True when
    // the press started the walk (the caller uses it up).
    bool walkDirect(bool press, int x, int y, bool blocked);
    // The route's first step for a new press, then a step every call and the next of the route's
    // steps at the end of each line. The route is read where the caller keeps it, every call.
    void followRoute(bool press, const std::string& route);
    // Advances and draws the animation of the facing; an idle hero rewinds all four.
    void render();
    // The picture render last showed, where the hero stands, with nothing advanced: the frozen
    // world under the pause menu, the inventory and the help.
    void drawStill() const;
    // The picture render() drew last: the facing's, or the idle pose.
    const Sprite& shownPicture() const;

    Sprite rect() const;  // the hero rectangle (texture not used)
    int centreX() const;
    int centreY() const;
    Cell cell() const;    // with the hero's own tile size
};

// Four animations of the given pictures, delay 8 each, then the start values of the table.
Hero buildHero(const std::vector<Sprite>& left, const std::vector<Sprite>& right,
               const std::vector<Sprite>& down, const std::vector<Sprite>& up, const Sprite& tile);

inline constexpr int heroStartX = 300;  // the hero's centre at start-up and after a restart
inline constexpr int heroStartY = 300;
inline constexpr int heroStartHitPoints = 10;  // a new game's, and the life bar's whole
inline constexpr int heroWalkDelay = 8;
inline constexpr int hudTop = 544;      // direct walks never start toward the HUD panel
