// The map reader, the navigation grid and the map code, on small map files of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/game_fixture.h"
#include "world/warps.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

// A map text of columns x rows cells; each cell's numbers come from the function.
template <typename CellNumbers>
std::string mapText(int columns, int rows, CellNumbers numbers)
{
    std::ostringstream text;
    text << columns << ' ' << rows << '\n';
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const auto [base, detail, logic] = numbers(i, j);
            text << base << ' ' << detail << ' ' << logic << "  ";
        }
        text << '\n';
    }
    return text.str();
}

struct Triple {
    int base, detail, logic;
    bool operator==(const Triple&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Triple& t)
{
    return out << '(' << t.base << ", " << t.detail << ", " << t.logic << ')';
}

Triple cellAt(const TileMap& map, int row, int column)
{
    return Triple{map.base[row][column], map.detail[row][column], map.logic[row][column]};
}

// The world with guard bytes on both sides: a load or rebuild that writes outside shows.
struct GuardedWorld {
    unsigned char before[2048];
    World world;
    unsigned char after[2048];

    GuardedWorld()
    {
        std::memset(before, 0x5A, sizeof before);
        std::memset(after, 0x5A, sizeof after);
        world.map.allocate();
    }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < sizeof before; ++i) {
            if (before[i] != 0x5A || after[i] != 0x5A) {
                return false;
            }
        }
        return true;
    }
};

class MapReader : public ::testing::Test {
protected:
    DataTree tree{DataTree::Maps::own};
    std::unique_ptr<GuardedWorld> guarded = std::make_unique<GuardedWorld>();
    World& world = guarded->world;
    TileMap& map = world.map;

    // Loads a text as map "90" through the real path rule.
    void load(const std::string& text)
    {
        tree.writeMap("90", text);
        map.load(mapFilePath("90"));
    }

    // A 4 x 3 map whose every cell is (row * 10 + column, 9, 1): everything blocked.
    void loadLargerMap()
    {
        load(mapText(4, 3, [](int i, int j) { return Triple{i * 10 + j, 9, 1}; }));
        ASSERT_EQ(map.columnCount, 4);
        ASSERT_EQ(map.rowCount, 3);
    }
};

}  // namespace

TEST_F(MapReader, ReadsTheEightNumberExampleWhereverTheLineBreaksFall)
{
    load("2\n1 3\t0 0\n3 5\n\n1");
    EXPECT_EQ(map.columnCount, 2);
    EXPECT_EQ(map.rowCount, 1);
    EXPECT_EQ(cellAt(map, 0, 0), (Triple{3, 0, 0}));
    EXPECT_EQ(cellAt(map, 0, 1), (Triple{3, 5, 1}));
    EXPECT_EQ(cellAt(map, 1, 0), (Triple{0, 0, 0}));  // allocation left the rest empty
}

TEST_F(MapReader, AFileThatEndsEarlyKeepsWhatWasReadAndTheOldRest)
{
    loadLargerMap();
    load("2 2  1 2 3  4 5");
    EXPECT_EQ(map.columnCount, 2);
    EXPECT_EQ(map.rowCount, 2);
    EXPECT_EQ(cellAt(map, 0, 0), (Triple{1, 2, 3}));
    EXPECT_EQ(cellAt(map, 0, 1), (Triple{4, 5, 1}));  // the triple it stopped in keeps its first two
    EXPECT_EQ(cellAt(map, 1, 0), (Triple{10, 9, 1}));
    EXPECT_EQ(cellAt(map, 2, 3), (Triple{23, 9, 1}));
}

TEST_F(MapReader, AFileWithOnlyTheColumnCountKeepsTheOldRowCount)
{
    loadLargerMap();
    load("2");
    EXPECT_EQ(map.columnCount, 2);
    EXPECT_EQ(map.rowCount, 3);
    EXPECT_EQ(cellAt(map, 0, 0), (Triple{0, 9, 1}));
}

TEST_F(MapReader, ANonNumberStopsTheReadingThere)
{
    loadLargerMap();
    load("2 1  7 x 1  8 8 8");
    EXPECT_EQ(map.columnCount, 2);
    EXPECT_EQ(map.rowCount, 1);
    EXPECT_EQ(cellAt(map, 0, 0), (Triple{7, 9, 1}));
    EXPECT_EQ(cellAt(map, 0, 1), (Triple{1, 9, 1}));
}

TEST_F(MapReader, CountsOfZeroOrLessReadNoCells)
{
    for (const char* text : {"0 0  5 5 5", "0 2000000000  5 5 5", "-2 3  5 5 5", "3 -1  5 5 5"}) {
        loadLargerMap();
        load(text);
        EXPECT_EQ(cellAt(map, 0, 0), (Triple{0, 9, 1})) << text;
        EXPECT_EQ(cellAt(map, 2, 3), (Triple{23, 9, 1})) << text;
    }
    EXPECT_EQ(map.columnCount, 3);
    EXPECT_EQ(map.rowCount, -1);
}

TEST_F(MapReader, ASmallerMapAfterALargerOneKeepsTheOldCellsAndGridCells)
{
    tree.writeMap("10", mapText(4, 3, [](int i, int j) { return Triple{i * 10 + j, 9, 1}; }));
    tree.writeMap("11", mapText(2, 1, [](int, int j) { return Triple{5, 6, j == 0 ? 0 : 7}; }));
    changeMap(world, "10");
    changeMap(world, "11");
    EXPECT_EQ(map.columnCount, 2);
    EXPECT_EQ(map.rowCount, 1);
    EXPECT_EQ(cellAt(map, 0, 1), (Triple{5, 6, 7}));
    EXPECT_EQ(cellAt(map, 0, 2), (Triple{2, 9, 1}));
    EXPECT_EQ(cellAt(map, 2, 3), (Triple{23, 9, 1}));
    EXPECT_EQ(world.navGrid.at(0, 0), 0);
    EXPECT_EQ(world.navGrid.at(1, 0), 0);  // a warp reads as free
    EXPECT_EQ(world.navGrid.at(2, 0), 1);
    EXPECT_EQ(world.navGrid.at(0, 1), 1);
    EXPECT_EQ(world.navGrid.at(3, 2), 1);
    EXPECT_EQ(world.navGrid.at(4, 0), 0);  // never part of a map
}

TEST_F(MapReader, CountsBeyondTheCapacityStoreTheFirst25By19AndNothingOutside)
{
    // Every cell names its own place, so a cell stored in the wrong place shows.
    load(mapText(30, 25, [](int i, int j) { return Triple{i * 100 + j, j, i % 2}; }));
    EXPECT_EQ(map.columnCount, layerColumns);
    EXPECT_EQ(map.rowCount, layerRows);
    for (int i = 0; i < layerRows; ++i) {
        for (int j = 0; j < layerColumns; ++j) {
            ASSERT_EQ(cellAt(map, i, j), (Triple{i * 100 + j, j, i % 2})) << "row " << i << " column " << j;
        }
    }
    world.navGrid.rebuild(map);
    EXPECT_EQ(world.navGrid.at(24, 16), 0);
    EXPECT_EQ(world.navGrid.at(24, 15), 1);
    EXPECT_TRUE(guarded->guardsIntact());
}

TEST_F(MapReader, AMissingFileLeavesTheMapAsItWas)
{
    loadLargerMap();
    map.load(mapFilePath("77"));
    EXPECT_EQ(map.columnCount, 4);
    EXPECT_EQ(map.rowCount, 3);
    EXPECT_EQ(cellAt(map, 2, 3), (Triple{23, 9, 1}));

    changeMap(world, "77");
    EXPECT_EQ(world.code.text(), "77");
    EXPECT_EQ(map.columnCount, 4);
    EXPECT_EQ(world.navGrid.at(3, 2), 1);
}

TEST_F(MapReader, TheGridKeepsOnlyTheValueOneAsBlocked)
{
    struct {
        int logic;
        int grid;
    } const values[] = {{0, 0}, {1, 1}, {2, 0}, {7, 0}, {-3, -3}};
    load(mapText(5, 1, [&](int, int j) { return Triple{1, 0, values[j].logic}; }));
    world.navGrid.rebuild(map);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(world.navGrid.at(j, 0), values[j].grid) << "logic " << values[j].logic;
    }
}

TEST(MapCodes, PathOfACode)
{
    EXPECT_EQ(mapFilePath("01"), "data/map/map01.txt");
    EXPECT_EQ(mapFilePath(""), "data/map/map.txt");
}

TEST(MapCodes, WarpValueToMapCode)
{
    struct {
        int logic;
        const char* code;
    } const cases[] = {{2, "01"}, {10, "09"}, {11, "10"}, {100, "99"}, {101, ""}, {5000, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(warpMapCode(c.logic), c.code) << c.logic;
    }
}

TEST(MapCodes, OnlyAsciiLettersAndDigitsAreSafe)
{
    struct {
        std::string code;
        bool safe;
    } const cases[] = {{"01", true},    {"", true},      {"aZ9", true},  {"../x", false}, {"a/b", false},
                       {"a.b", false},  {"0\x01", false}, {" 1", false}, {"\xE9", false}, {"a\\b", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isSafeMapCode(c.code), c.safe) << c.code;
    }
}

TEST_F(MapReader, AnUnsafeCodeOpensNoFile)
{
    loadLargerMap();
    // Real files at every path the unsafe codes would name, so a read of one would show.
    const std::string bait = mapText(1, 1, [](int, int) { return Triple{14, 14, 14}; });
    fs::create_directories(tree.data() / "map" / "map..");
    fs::create_directories(tree.data() / "map" / "mapa");
    std::ofstream(tree.data() / "map" / "map.." / "x.txt") << bait;
    std::ofstream(tree.data() / "map" / "mapa" / "b.txt") << bait;
    tree.writeMap("a.b", bait);
    tree.writeMap("0\x01", bait);
    // Windows drops a name's trailing dots and allows no control characters in names, so the
    // bait of "../x" and "0\x01" cannot be laid there.
#ifdef _WIN32
    for (const char* code : {"a/b", "a.b"}) {
#else
    for (const char* code : {"../x", "a/b", "a.b", "0\x01"}) {
#endif
        ASSERT_TRUE(fs::exists(mapFilePath(code))) << code;
        changeMap(world, code);
        EXPECT_EQ(map.columnCount, 4) << code;
        EXPECT_EQ(cellAt(map, 0, 0), (Triple{0, 9, 1})) << code;
    }
}

TEST_F(MapReader, ACodeLongerThanFifteenCharactersIsCut)
{
    tree.writeMap("ABCDEFGHIJKLMNO", "1 1  3 0 0");
    changeMap(world, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(world.code.text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(cellAt(map, 0, 0), (Triple{3, 0, 0}));
}

// A map the game enters must be whole: the counts, then a triple for every cell they name.
TEST(WholeMaps, AreTheTextsThatHoldEveryCellTheirCountsName)
{
    struct Case {
        const char* name;
        std::string text;
        bool whole;
    };
    const std::string full = realMapText("02");
    const Case cases[] = {
        {"the eight-number example", "2 1 3 0 0 3 5 1", true},
        {"a whole map with more after it", "2 1 3 0 0 3 5 1 7 x", true},
        {"a shipped map", full, true},
        {"empty", "", false},
        {"one line of text", "this is not a map\n", false},
        {"the counts alone", "2 1", false},
        {"a triple cut short", "2 1 3 0 0 3 5", false},
        {"a shipped map cut after 40 bytes", full.substr(0, 40), false},
        {"a word among the cells", "2 1 3 0 0 three 5 1", false},
        {"no columns", "0 3", false},
        {"rows below 0", "2 -1 3 0 0 3 5 1", false},
        {"counts far beyond the text", "2000000000 2000000000 1 1 1", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(isWholeMapText(c.text, why), c.whole) << c.name;
        EXPECT_EQ(why.empty(), c.whole) << c.name << ": " << why;
    }
}
