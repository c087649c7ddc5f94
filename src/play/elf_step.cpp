#include "play/elf_step.h"

#include "play/feedback_step.h"
#include "play/game.h"

namespace {

// The elf whose map is the current one, living or fallen.
Monster* elfOfMap(Game& game)
{
    // Only the first two characters are compared, as the map code is read everywhere.
    const auto& code = game.world.code.bytes;
    if (code[0] == '0' && code[1] == '1') {
        return &game.elfA;
    }
    if (code[0] == '0' && code[1] == '2') {
        return &game.elfB;
    }
    return nullptr;
}

}  // namespace

Monster* activeElf(Game& game)
{
    Monster* elf = elfOfMap(game);
    return elf != nullptr && elf->alive() ? elf : nullptr;
}

void fightOrChase(Monster& elf, Hero& hero, Difficulty difficulty)
{
    const Sprite heroRect = hero.rect();
    if (inContact(elf.rect(), heroRect)) {
        // The timer is never reset when contact ends: a broken-off fight resumes where it was.
        elf.hitTimer += 1;
        if (elf.hitTimer == elf.hitInterval) {
            elf.hitPoints -= 1;
            // Gentle counts the exchanges by the elf's own hit points, which the save keeps:
            // of an elf's five, the blows that leave it 3 and 1 reach the hero.
            if (difficulty == Difficulty::normal || elf.hitPoints % 2 != 0) {
                hero.hitPoints -= 1;
            }
            elf.hitTimer = 0;
        }
        return;
    }
    // The elf heads for the hero rectangle's corner with its own corner.
    elf.chase(heroRect.x, heroRect.y);
}

void stepDarkElf(Game& game)
{
    Monster* elf = activeElf(game);
    if (elf == nullptr) {
        if (const Monster* fallen = elfOfMap(game)) {
            drawFallenElf(game, *fallen);
        }
        return;
    }
    // Drawn before this frame's step, so the picture shows the previous step's position.
    elf->render();
    drawElfFlash(game, *elf);
    const int heroBefore = game.hero.hitPoints;
    const int elfBefore = elf->hitPoints;
    fightOrChase(*elf, game.hero, game.settings.difficulty);
    noteBlows(game, *elf, heroBefore, elfBefore);
    if (pointInside(elf->rect(), game.input.mouseX, game.input.mouseY)) {
        setCursor(game.cursors, CursorKind::attack);
    }
}
