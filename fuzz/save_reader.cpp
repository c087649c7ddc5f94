// Bytes as the save slot, read by the real Load into a game built without SDL start-up (no
// window, no pictures: sprites carry sizes only). The reader must keep the map inside its
// layers and the map code inside its field, must never build a path out of data/map, and a
// save written right after must read back as the state it was written from.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "play/game.h"
#include "play/save_step.h"
#include "save/save_file.h"
#include "world/text_reader.h"

namespace fs = std::filesystem;

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "save reader: %s\n", what);
        std::abort();
    }
}

// A working directory with the real maps and an empty save folder, made once per process.
void enterDataTree()
{
    static bool done = false;
    if (done) {
        return;
    }
    char pattern[] = "/tmp/quendrath-fuzz-save-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::abort();
    }
    static fs::path root;
    root = pattern;
    // libFuzzer ends the run with exit(), so the folder goes with the process.
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    });
    fs::create_directories(root / "data" / "save");
    fs::create_directory_symlink(fs::path(QUENDRATH_SOURCE_DIR) / "data" / "map", root / "data" / "map");
    fs::current_path(root);
    done = true;
}

std::vector<Sprite> frames(int count, int w, int h)
{
    return std::vector<Sprite>(static_cast<size_t>(count), Sprite{0, 0, w, h, nullptr});
}

// The game as start-up leaves it, with the sizes of the real pictures.
void buildGame(Game& game)
{
    game.world.map.tileset.assign(tileCount, Sprite{0, 0, 32, 32, nullptr});
    game.world.map.allocate();
    changeMap(game.world, "01");
    game.hero = buildHero(frames(10, 32, 48), frames(10, 32, 48), frames(8, 32, 48), frames(8, 32, 48),
                          game.world.map.tileset[1]);
    const Animation walk = buildAnimation(frames(elfFrameCount, 32, 48), elfWalkDelay, elfFrameCount);
    game.elfA = buildMonster(walk, elfAStartX, elfAStartY);
    game.elfB = buildMonster(walk, elfBStartX, elfBStartY);
}

bool writeSlot(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(saveFilePath, "wb");
    if (file == nullptr) {
        return false;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    enterDataTree();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The parser alone: the code is cut at its field.
    SaveData parsed;
    parseSave(text, parsed);
    check(parsed.mapCode.size() <= savedMapCodeLength, "map code longer than its field");

    if (!writeSlot(data, size)) {
        return 0;
    }
    auto game = std::make_unique<Game>();
    buildGame(*game);
    check(loadGame(*game), "an existing save did not load");

    const TileMap& map = game->world.map;
    check(map.columnCount <= layerColumns && map.rowCount <= layerRows, "map counts beyond the layers");
    check(game->world.code.bytes.back() == '\0', "map code not terminated in its field");
    for (int row = 0; row < map.rowCount && row < gridRows; ++row) {
        for (int column = 0; column < map.columnCount && column < gridColumns; ++column) {
            const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            check(game->world.navGrid.at(column, row) == (logic < logicFirstWarp ? logic : 0),
                  "grid disagrees with the map after a load");
        }
    }

    // What the first playing frame does with the loaded state, minus the drawing.
    const Cell heroCell = map.cellOf(game->hero.centreX(), game->hero.centreY());
    (void)map.logicAt(heroCell.row, heroCell.column);
    game->route = game->routeSearch.findRoute(game->world.navGrid, heroCell.column, heroCell.row, 12, 8);
    bool mouseDown = true;
    game->hero.followRoute(mouseDown, game->route);

    // Saved and read back, the slot gives the state it was written from.
    const int heroX = game->hero.centreX();
    const int heroY = game->hero.centreY();
    if (!saveGame(*game)) {
        return 0;
    }
    std::string written;
    check(readWholeFile(saveFilePath, written), "the new save does not open");
    SaveData back;
    parseSave(written, back);
    check(back.heroX == heroX && back.heroY == heroY, "hero centre not saved");
    check(back.heroHitPoints == game->hero.hitPoints, "hero hit points not saved");
    check(back.elfAX == game->elfA.x && back.elfAY == game->elfA.y && back.elfAHitPoints == game->elfA.hitPoints,
          "elf A not saved");
    check(back.elfBX == game->elfB.x && back.elfBY == game->elfB.y && back.elfBHitPoints == game->elfB.hitPoints,
          "elf B not saved");
    return 0;
}
