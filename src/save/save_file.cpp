#include "save/save_file.h"

#include <algorithm>
#include <cstdio>

#include "app/game.h"
#include "world/text_reader.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

std::string formatSave(const SaveData& data)
{
    const auto number = [](int value) { return std::to_string(value) + ' '; };
    std::string text;
    text += number(data.heroX);
    text += number(data.heroY);
    text += data.mapCode.size() > 0 ? data.mapCode[0] : '\0';
    text += data.mapCode.size() > 1 ? data.mapCode[1] : '\0';
    text += ' ';
    for (int value : {data.heroHitPoints, data.elfAX, data.elfAY, data.elfAHitPoints, data.elfBX, data.elfBY,
                      data.elfBHitPoints}) {
        text += number(value);
    }
    return text;
}

void parseSave(const std::string& text, SaveData& data)
{
    TextReader reader{text};
    reader.readInt(data.heroX);
    reader.readInt(data.heroY);
    data.mapCode.clear();
    // The whole word is one token: a longer one is cut at 15 characters, but its tail is
    // passed over, not read as the hit points, so the tokens after it keep their places.
    if (reader.readWord(data.mapCode, std::string::npos) && data.mapCode.size() > savedMapCodeLength) {
        data.mapCode.resize(savedMapCodeLength);
    }
    for (int* field : {&data.heroHitPoints, &data.elfAX, &data.elfAY, &data.elfAHitPoints, &data.elfBX,
                       &data.elfBY, &data.elfBHitPoints}) {
        reader.readInt(*field);
    }
}

namespace {

SaveData capture(const Game& game)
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

// The reader tests no ranges, but positions feed sums like x + w and x - w / 2 and hit points
// are counted down: a hand-edited value near the ends of int would overflow them. A million is
// as far off screen, or as many hit points, as any larger number, so values are kept within it.
int bounded(int value)
{
    constexpr int reach = 1 << 20;
    return std::clamp(value, -reach, reach);
}

bool writeWholeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
#ifndef _WIN32
    written = fsync(fileno(file)) == 0 && written;
#endif
    written = std::fclose(file) == 0 && written;
    return written;
}

// The rename itself is kept by the folder: synced too, so a power cut after a save finds the
// new save in place, not the old one or none.
void syncFolder(const std::string& folder)
{
#ifndef _WIN32
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#else
    (void)folder;
#endif
}

}  // namespace

bool saveGame(const Game& game)
{
    const std::string temporary = std::string(saveFilePath) + ".tmp";
    if (!writeWholeFile(temporary, formatSave(capture(game)))) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), saveFilePath) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder("data/save");
    return true;
}

bool loadGame(Game& game)
{
    std::string text;
    if (!readWholeFile(saveFilePath, text)) {
        return false;
    }
    // A token that does not read keeps the game's own value, except the hero's position: a
    // save whose position is not a number puts the hero on its start, inside the map.
    SaveData data = capture(game);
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
    return true;
}
