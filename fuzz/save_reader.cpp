// Bytes as the save slot's text, applied in memory as the real Load applies it, to a game built
// without SDL start-up (no window, no pictures: sprites carry sizes only), and nothing else: no
// drawing, no walking. The reader must keep
// the map inside its layers and the map code inside its field, must never build a path out of
// data/map, and the save text of the state it leaves must read back as that state.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "core/warning.h"
#include "play/game.h"
#include "play/save_step.h"
#include "save/save_file.h"

namespace fs = std::filesystem;

// The checks themselves are not what is fuzzed: left out of the coverage instrumentation, whose
// hook on every comparison of every cell would cost more than the load.
#define HARNESS __attribute__((no_sanitize("coverage")))

namespace {

HARNESS void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "save reader: %s\n", what);
        std::abort();
    }
}

// A working directory made once per process: Load reads the map its code names, and most codes
// name none. Every map the game has is there under its own name, as a small map of its own (a
// wall, a floor cell, a warp): what the save reader does with a code (the path, the read, the
// grid) is the same, and the real maps' text, the same at every input, is the map target's.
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
    fs::create_directories(root / "data" / "map");
    for (const auto& entry : fs::directory_iterator(fs::path(QUENDRATH_SOURCE_DIR) / "data" / "map")) {
        std::ofstream(root / "data" / "map" / entry.path().filename()) << "3 2\n1 0 1  1 0 0  1 0 2\n1 0 0  1 0 1  1 0 0\n";
    }
    fs::current_path(root);
    // Every input naming a missing map would write a warning line.
    setWarningOutput(nullptr);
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

HARNESS void checkGridMatchesMap(const World& world)
{
    const TileMap& map = world.map;
    for (int row = 0; row < map.rowCount && row < gridRows; ++row) {
        for (int column = 0; column < map.columnCount && column < gridColumns; ++column) {
            const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            check(world.navGrid.cells[static_cast<size_t>(column)][static_cast<size_t>(row)] ==
                      (logic < logicFirstWarp ? logic : 0),
                  "grid disagrees with the map after a load");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    enterDataTree();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The parser alone: the code is cut at its field.
    SaveData parsed;
    parseSave(text, parsed);
    check(parsed.mapCode.size() <= savedMapCodeLength, "map code longer than its field");

    // Built once; for every input only what a Load changes is put back (the hero, the world,
    // the elves), by assignment into the room the last input left: copying the whole game
    // (labels, buttons, settings) would cost more than the load.
    static const auto started = [] {
        auto game = std::make_unique<Game>();
        buildGame(*game);
        return game;
    }();
    static const auto game = std::make_unique<Game>(*started);
    game->hero = started->hero;
    game->world = started->world;
    game->elfA = started->elfA;
    game->elfB = started->elfB;
    applySave(*game, text);

    const TileMap& map = game->world.map;
    check(map.columnCount <= layerColumns && map.rowCount <= layerRows, "map counts beyond the layers");
    check(game->world.code.bytes.back() == '\0', "map code not terminated in its field");
    checkGridMatchesMap(game->world);

    // The loaded hero's cell, looked up as the first playing frame does; walking and the route
    // search are fuzzed from any start on their own.
    const Cell heroCell = map.cellOf(game->hero.centreX(), game->hero.centreY());
    (void)map.logicAt(heroCell.row, heroCell.column);

    // The save text of this state reads back as the state it was written from.
    const std::string written = formatSave(captureSave(*game));
    SaveData back;
    parseSave(written, back);
    check(back.heroX == game->hero.centreX() && back.heroY == game->hero.centreY(), "hero centre not saved");
    check(back.heroHitPoints == game->hero.hitPoints, "hero hit points not saved");
    check(back.elfAX == game->elfA.x && back.elfAY == game->elfA.y && back.elfAHitPoints == game->elfA.hitPoints,
          "elf A not saved");
    check(back.elfBX == game->elfB.x && back.elfBY == game->elfB.y && back.elfBHitPoints == game->elfB.hitPoints,
          "elf B not saved");
    return 0;
}
