/*
 * Keeps the quest's rules: what is carried and taken, what a potion does, where a fallen seal half
 * lands and how played time reads. The carried list is in cell order, so an item's index is its
 * inventory cell. Picking up and drinking check first and change nothing when they refuse.
 */
#include "quest/quest.h"

#include <algorithm>
#include <cstdlib>

#include "monsters/monster.h"
#include "world/nav_grid.h"

bool Quest::untouched() const
{
    // framesPlayed is not asked, so time alone leaves a quest untouched.
    return carried.empty() && taken.empty() && !sealOpened && blowsTaken == 0 && potionsDrunk == 0;
}

bool Quest::carries(Item item) const
{
    return std::find(carried.begin(), carried.end(), item) != carried.end();
}

bool Quest::tookThing(const std::string& mapCode, const Cell& cell) const
{
    return std::find(taken.begin(), taken.end(), TakenThing{mapCode, cell}) != taken.end();
}

bool pickUp(Quest& quest, Item item)
{
    if (static_cast<int>(quest.carried.size()) >= inventoryCells) {
        return false;
    }
    quest.carried.push_back(item);
    return true;
}

Drink drinkFromCell(Quest& quest, int& hitPoints, int cellIndex)
{
    if (cellIndex < 0 || cellIndex >= static_cast<int>(quest.carried.size())) {
        return Drink::nothing;
    }
    if (quest.carried[static_cast<size_t>(cellIndex)] != Item::potion) {
        return Drink::notAPotion;
    }
    if (hitPoints >= heroFullHitPoints) {
        return Drink::fullHealth;
    }
    // Reached only below full health, so no potion is spent at full. Erasing moves later items
    // down a cell, so an index kept from before may name another item.
    quest.carried.erase(quest.carried.begin() + cellIndex);
    hitPoints = std::min(heroFullHitPoints, hitPoints + potionHealing);
    quest.potionsDrunk += 1;
    return Drink::drunk;
}

Drink drinkAny(Quest& quest, int& hitPoints)
{
    const auto potion = std::find(quest.carried.begin(), quest.carried.end(), Item::potion);
    if (potion == quest.carried.end()) {
        return Drink::nothing;
    }
    return drinkFromCell(quest, hitPoints, static_cast<int>(potion - quest.carried.begin()));
}

Item halfOf(bool elfOfTheWood)
{
    return elfOfTheWood ? Item::rightSealHalf : Item::leftSealHalf;
}

bool holdsBothHalves(const Quest& quest)
{
    return quest.carries(Item::leftSealHalf) && quest.carries(Item::rightSealHalf);
}

Cell fallenHalfCell(const Monster& elf, const TileMap& map)
{
    const Sprite rect = elf.rect();
    Cell centre = map.cellOf(rect.x + rect.w / 2, rect.y + rect.h / 2);
    centre.column = std::clamp(centre.column, 0, gridColumns - 1);
    centre.row = std::clamp(centre.row, 0, gridRows - 1);
    const auto walkable = [&](int column, int row) { return map.logicAt(row, column) == logicFree; };
    // Rings grow outwards, ring 0 being the centre and ring 1 the eight cells around it, so a free
    // cell in a nearer ring wins. Within a ring the upper row goes first, then the left column.
    for (int ring = 0; ring < gridColumns; ++ring) {
        for (int row = centre.row - ring; row <= centre.row + ring; ++row) {
            for (int column = centre.column - ring; column <= centre.column + ring; ++column) {
                const bool onRing = std::abs(row - centre.row) == ring || std::abs(column - centre.column) == ring;
                if (onRing && row >= 0 && row < gridRows && column >= 0 && column < gridColumns &&
                    walkable(column, row)) {
                    return Cell{column, row};
                }
            }
        }
    }
    return centre;  // a field with no free cell: where it fell
}

std::string playedTime(int frames)
{
    // Part seconds are dropped and minutes never roll into hours: 65 seconds read 1:05, 3600 read
    // 60:00.
    const int seconds = std::max(frames, 0) / framesPerSecond;
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}
