#include "play/save_step.h"

#include <algorithm>

#include "play/game.h"
#include "core/warning.h"
#include "save/lasting_storage.h"
#include "save/save_file.h"
#include "ui/texts.h"

SaveData captureSave(const Game& game)
{
    SaveData data;
    data.heroX = game.hero.centreX();
    data.heroY = game.hero.centreY();
    data.mapCode.assign(game.world.code.bytes.data(), 2);
    data.heroHitPoints = game.hero.hitPoints;
    data.elfAX = game.elfA.x;
    data.elfAY = game.elfA.y;
    data.elfAHitPoints = game.elfA.hitPoints;
    data.elfBX = game.elfB.x;
    data.elfBY = game.elfB.y;
    data.elfBHitPoints = game.elfB.hitPoints;
    return data;
}

namespace {

// The reader tests no ranges, but positions feed sums like x + w and x - w / 2 and hit points
// are counted down: a hand-edited value near the ends of int would overflow them. A million is
// as far off screen, or as many hit points, as any larger number, so values are kept within it.
int bounded(int value)
{
    constexpr int reach = 1 << 20;
    return std::clamp(value, -reach, reach);
}

}  // namespace

bool saveGame(const Game& game)
{
    std::string failure;
    if (!writeSaveFile(formatSave(captureSave(game)), failure)) {
        warn("the game was not saved: " + failure);
        return false;
    }
    keepWrites();
    return true;
}

void applySave(Game& game, std::string_view text)
{
    // A token that does not read keeps the game's own value, except the hero's position: a
    // save whose position is not a number puts the hero on its start, inside the map.
    SaveData data = captureSave(game);
    data.heroX = heroStartX;
    data.heroY = heroStartY;
    parseSave(text, data);

    game.hero.placeAt(bounded(data.heroX), bounded(data.heroY));
    changeMap(game.world, data.mapCode);
    game.hero.hitPoints = bounded(data.heroHitPoints);
    game.elfA.hitPoints = bounded(data.elfAHitPoints);
    game.elfB.hitPoints = bounded(data.elfBHitPoints);
    game.elfA.placeAt(bounded(data.elfAX), bounded(data.elfAY));
    game.elfB.placeAt(bounded(data.elfBX), bounded(data.elfBY));
}

bool loadGame(Game& game)
{
    std::string text;
    if (!readSaveFile(text)) {
        return false;
    }
    applySave(game, text);
    return true;
}

namespace {

void showSaveNotice(Game& game, bool saved)
{
    const Texts& texts = textsFor(game.hud.language);
    game.notice.show(saved ? texts.savedNotice : texts.notSavedNotice, noticeFrames);
}

}  // namespace

void saveFromPauseMenu(Game& game)
{
    if (!saveGame(game)) {
        showSaveNotice(game, false);
        return;
    }
    // Said to be kept only once it lasts: in a browser that comes a few frames later.
    const Keeping keeping = writesKept();
    game.saveBeingKept = keeping == Keeping::pending;
    if (!game.saveBeingKept) {
        showSaveNotice(game, keeping == Keeping::kept);
    }
}

void drawNotice(Game& game)
{
    if (game.saveBeingKept) {
        const Keeping keeping = writesKept();
        if (keeping != Keeping::pending) {
            game.saveBeingKept = false;
            showSaveNotice(game, keeping == Keeping::kept);
        }
    }
    game.notice.drawFrame();
}
