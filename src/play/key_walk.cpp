#include "play/key_walk.h"

#include "play/game.h"

namespace {

constexpr int markerInset = 11;  // as a click's marker sits in its cell

// The direction the walk keys hold this frame: -1, 0 or 1 on each axis; opposite keys cancel.
struct Heading {
    int dx = 0;
    int dy = 0;
    bool any() const { return dx != 0 || dy != 0; }
};

Heading heldHeading(const InputState& input)
{
    Heading heading;
    // A key whose press something else took (the one that closed the intro card) walks only
    // once pressed again.
    heading.dx = int(input.live(Action::walkRight)) - int(input.live(Action::walkLeft));
    heading.dy = int(input.live(Action::walkDown)) - int(input.live(Action::walkUp));
    // The controllers' D-pad and left stick, where the keys hold nothing on that axis.
    if (heading.dx == 0) {
        heading.dx = input.padWalkX;
    }
    if (heading.dy == 0) {
        heading.dy = input.padWalkY;
    }
    return heading;
}

// The route digit of a heading (the eight directions of the route search).
char digitOf(const Heading& heading)
{
    for (int d = 0; d < 8; ++d) {
        if (columnDelta[static_cast<size_t>(d)] == heading.dx && rowDelta[static_cast<size_t>(d)] == heading.dy) {
            return routeDigit(d);
        }
    }
    return '\0';
}

// The step from `from` the heading points to, as the search of a click on that cell finds it:
// its digit, or none when the cell is off the field or the search does not take it in one step.
char stepFrom(Game& game, const Cell& from, const Heading& heading, Cell& to)
{
    to = Cell{from.column + heading.dx, from.row + heading.dy};
    if (to.column < 0 || to.column >= gridColumns || to.row < 0 || to.row >= gridRows) {
        return '\0';
    }
    const char digit = digitOf(heading);
    const std::string route =
        game.routeSearch.findRoute(game.world.navGrid, from.column, from.row, to.column, to.row);
    return route.size() == 1 && route[0] == digit ? digit : '\0';
}

// The marker on the cell walked to, as a click on it would place it.
void markCell(Game& game, const Cell& cell)
{
    const TileMap& map = game.world.map;
    game.markerX = cell.column * map.tileWidth() + markerInset;
    game.markerY = cell.row * map.tileHeight() + markerInset;
    game.markerPlaced = true;
}

// Whether the hero's next advance ends the line it walks (as Hero::advanceOnLine decides).
bool lineEndsNow(const Hero& hero)
{
    const int points = static_cast<int>(hero.pathX.size());
    return !(hero.lineStep < points - hero.speed && hero.speed < points);
}

}  // namespace

bool walkByKeys(Game& game)
{
    InputState& input = game.input;
    Hero& hero = game.hero;
    if (input.live(Action::click)) {
        game.keyWalking = false;  // the click takes over from here
        return false;
    }
    const Heading heading = heldHeading(input);
    const bool idle = hero.facing == facingIdle;
    if (idle) {
        game.keyWalking = false;
        if (!heading.any()) {
            return false;
        }
        const TileMap& map = game.world.map;
        const Cell from = map.cellOf(hero.centreX(), hero.centreY());
        Cell to;
        const char digit = stepFrom(game, from, heading, to);
        if (digit == '\0') {
            return false;  // refused: the hero stands, and the mouse's walk goes on as it was
        }
        game.route = std::string(1, digit);
        game.lastClick = LastClick{true, from, to};
        markCell(game, to);
        game.keyWalking = true;
        hero.followRoute(true, game.route);
        return true;
    }
    if (!game.keyWalking) {
        return false;  // a click's walk: the keys wait until the hero stands
    }
    if (heading.any() && lineEndsNow(hero) && !hero.pathX.empty()) {
        const TileMap& map = game.world.map;
        const Cell at = map.cellOf(hero.pathX.back(), hero.pathY.back());
        Cell to;
        const char digit = stepFrom(game, at, heading, to);
        if (digit != '\0') {
            // The step walked now and the next, from the cell this one began in: the route
            // overlay shows the two, and the route never grows however long the walk.
            const Cell began = map.cellOf(hero.pathX.front(), hero.pathY.front());
            const size_t walked = static_cast<size_t>(hero.routeIndex);
            const char now = walked < game.route.size() ? game.route[walked] : digit;
            game.route = std::string(1, now) + digit;
            hero.routeIndex = 0;
            game.lastClick = LastClick{true, began, to};
            markCell(game, to);
        }
    }
    hero.followRoute(false, game.route);
    return true;
}
