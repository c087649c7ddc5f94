// Bad data from outside, one table: broken map files reached through a warp, edited save
// files read by Load, a save folder that is missing or cannot be written, and a data/ tree
// without its pictures, font and sounds. Each case runs the real game on it for a while and
// states what the game must have made of it; the sanitizer build runs the same table.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "play/play_pictures.h"
#include "save/save_file.h"
#include "support/game_fixture.h"
#include "ui/carry_entries.h"
#include "ui/bindings_page.h"
#include "ui/settings_panel.h"

namespace fs = std::filesystem;

namespace {

// A 25 x 17 map of tile 1, free, with one blocked cell at (3, 3) and a warp at (0, 0) to
// map 05. What a broken map leaves of it shows that it was kept.
std::string plainMap()
{
    std::ostringstream text;
    text << "25 17\n";
    for (int row = 0; row < 17; ++row) {
        for (int column = 0; column < 25; ++column) {
            const int logic = row == 0 && column == 0 ? 6 : row == 3 && column == 3 ? 1 : 0;
            text << "1 0 " << logic << ' ';
        }
        text << '\n';
    }
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The table's cases are free functions of the fixture, so its helpers are public.
class BadInput : public GameFixture {
public:
    using GameFixture::click;
    using GameFixture::frame;
    using GameFixture::game;
    using GameFixture::keyDown;
    using GameFixture::keyUp;
    using GameFixture::pixel;

    struct Case {
        const char* name;
        DataTree::Maps maps;
        std::function<void(BadInput&, DataTree&)> prepare;  // before start-up
        std::function<void(BadInput&, DataTree&)> act;      // the game running
        std::function<void(BadInput&, DataTree&)> expect;
    };

    // What the game wrote on standard error from start-up to the end of the case's play.
    std::string warnings;

    // Lines of the warnings that hold every one of the words.
    int warningsNaming(std::initializer_list<std::string> words) const
    {
        int count = 0;
        std::istringstream lines(warnings);
        for (std::string line; std::getline(lines, line);) {
            bool all = true;
            for (const std::string& word : words) {
                all = all && line.find(word) != std::string::npos;
            }
            count += all ? 1 : 0;
        }
        return count;
    }

    void clickButton(const Button& button) { clickAt(button.normal.x + 10, button.normal.y + 10); }

    // The pointer moved there, a frame, then a press and a release a frame apart.
    void clickAt(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pressMouse();
        frame();
        releaseMouse();
        frame();
    }

    void newGame()
    {
        clickButton(game->menu.newGameButton);
        closeIntroCard();
    }
    // Load, and slot 1 when the list opens (Load is greyed while no slot's file is there).
    void load()
    {
        clickButton(game->menu.loadButton);
        if (game->state.slotListOpen) {
            clickSlotRow(1);
        }
    }

    void saveThroughPauseMenu() { saveToSlot(1); }

    // The hero put on a cell's centre and Space pressed there: the warp of that cell.
    void warpFrom(int column, int row)
    {
        game->hero.placeAt(column * 32 + 16, row * 32 + 16);
        keyDown(SDLK_SPACE);
        frame();
        keyUp(SDLK_SPACE);
        frame();
    }

    // A short stretch of play over the whole window: clicks on cells, the panel, the hero's
    // own cell, the overlay and the inventory, every key the game reads.
    void playAround()
    {
        const int points[][2] = {{100, 100}, {700, 500}, {400, 580}, {5, 5}, {799, 543}, {300, 300}, {620, 90}};
        keyDown(SDLK_t);
        for (const auto& point : points) {
            click(point[0], point[1]);
            frame();
            releaseMouse();
            frame(20);
        }
        keyDown(SDLK_TAB);
        frame(3);
        keyDown(SDLK_i);
        keyDown(SDLK_SPACE);
        frame(3);
        keyUp(SDLK_SPACE);
        frame(3);
    }

    bool mapIsPlain() const
    {
        const TileMap& map = game->world.map;
        return map.columnCount == 25 && map.rowCount == 17 && map.logic[3][3] == 1 && map.logic[0][0] == 6 &&
               game->world.navGrid.at(3, 3) == 1;
    }

    // The portal to map 05 was refused: the plain map and its code, a warning naming the file.
    void expectPortalRefused() const
    {
        EXPECT_TRUE(mapIsPlain());
        EXPECT_TRUE(game->world.code.is("01"));
        EXPECT_GE(warningsNaming({"data/map/map05.txt", "no whole map"}), 1) << warnings;
    }

    // The grid says of each cell of the map what its logic value says.
    void expectGridMatchesMap() const
    {
        const TileMap& map = game->world.map;
        for (int row = 0; row < map.rowCount && row < gridRows; ++row) {
            for (int column = 0; column < map.columnCount && column < gridColumns; ++column) {
                const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
                EXPECT_EQ(game->world.navGrid.at(column, row), logic < logicFirstWarp ? logic : 0)
                    << "cell (" << column << ", " << row << ")";
            }
        }
    }

};

using Case = BadInput::Case;

// A map case: the plain map is map 01, the bad text is map 05 behind the warp at (0, 0).
Case mapCase(const char* name, std::string text, std::function<void(BadInput&, DataTree&)> expect)
{
    return Case{name, DataTree::Maps::own,
                [text](BadInput&, DataTree& tree) {
                    tree.writeMap("01", plainMap());
                    tree.writeMap("05", text);
                },
                [](BadInput& t, DataTree&) {
                    t.newGame();
                    t.warpFrom(0, 0);
                    t.playAround();
                },
                std::move(expect)};
}

// A save case: the real maps 01 and 02 in a folder of the test's own, the save written
// before start-up, and Load clicked in the main menu.
Case saveCase(const char* name, std::string save, std::function<void(BadInput&, DataTree&)> expect,
              std::function<void(DataTree&)> extra = {})
{
    return Case{name, DataTree::Maps::own,
                [save, extra](BadInput&, DataTree& tree) {
                    tree.writeMap("01", realMapText("01"));
                    tree.writeMap("02", realMapText("02"));
                    tree.writeSave(save);
                    if (extra) {
                        extra(tree);
                    }
                },
                [](BadInput& t, DataTree&) {
                    t.load();
                    if (t.game->state.playing()) {
                        t.playAround();
                    }
                },
                std::move(expect)};
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

// While it lives, no regular file grows past `bytes`: writes fail as on a full disk (the signal
// such a write raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = old_;
        tight.rlim_cur = std::min(bytes, old_.rlim_max);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(BadInput, EveryBadInputIsSurvivedWithItsExpectedResult)
{
    const std::string oldSave = "316 304 01 7 75 440 5 200 200 5 ";
    const std::string longCode(1000, 'A');
    std::vector<Case> cases = {
        // Map files, reached through a warp to map 05.
        // A map text that holds no whole map is no map: the portal does not take the hero
        // into it, and the map on screen stays whole, never mixed with the bad text.
        mapCase("empty map file", "", [](BadInput& t, DataTree&) { t.expectPortalRefused(); }),
        mapCase("map file of text", "twenty-five by seventeen\n",
                [](BadInput& t, DataTree&) { t.expectPortalRefused(); }),
        mapCase("map file cut inside its second triple", "25 17 2 0 1 4",
                [](BadInput& t, DataTree&) { t.expectPortalRefused(); }),
        mapCase("map file with huge counts", "99999999999 100000 " + [] {
                    std::string triples;
                    for (int n = 0; n < 30; ++n) {
                        triples += "3 0 0 ";
                    }
                    return triples;
                }(),
                [](BadInput& t, DataTree&) { t.expectPortalRefused(); }),
        mapCase("map file with negative counts", "-4 -9 5 5 5",
                [](BadInput& t, DataTree&) { t.expectPortalRefused(); }),
        mapCase("tile numbers 15 and -1", "2 1 15 -1 0 -1 15 0",
                [](BadInput& t, DataTree&) {
                    const TileMap& map = t.game->world.map;
                    EXPECT_EQ(map.base[0][0], 15);
                    EXPECT_EQ(map.detail[0][0], -1);
                    EXPECT_EQ(map.base[0][1], -1);
                }),
        mapCase("logic values -3 and 1000", "3 1 1 0 -3 1 0 1000 1 0 0",
                [](BadInput& t, DataTree&) {
                    EXPECT_EQ(t.game->world.navGrid.at(0, 0), -3);  // free
                    EXPECT_EQ(t.game->world.navGrid.at(1, 0), 0);   // a warp, to map 999
                    // Map 999 has no two-digit code: the warp names no file and the map stays.
                    t.warpFrom(1, 0);
                    EXPECT_EQ(t.game->world.map.logic[0][1], 1000);
                    EXPECT_EQ(t.game->world.map.columnCount, 3);
                    t.playAround();
                }),
        Case{"missing map file of a warp target", DataTree::Maps::own,
             [](BadInput&, DataTree& tree) { tree.writeMap("01", plainMap()); },
             [](BadInput& t, DataTree&) {
                 t.newGame();
                 t.warpFrom(0, 0);
                 // No warp: the hero stays where it stood, on the map that is shown.
                 EXPECT_EQ(t.game->hero.centreX(), 16);
                 EXPECT_EQ(t.game->hero.centreY(), 16);
                 EXPECT_TRUE(t.game->world.code.is("01"));
                 t.playAround();
             },
             [](BadInput& t, DataTree&) {
                 EXPECT_TRUE(t.game->world.code.is("01"));
                 EXPECT_TRUE(t.mapIsPlain());
                 EXPECT_GE(t.warningsNaming({"data/map/map05.txt"}), 1) << t.warnings;
             }},

        // Save files, read by Load.
        // A save whose map does not read is not loaded at all: the list shows it damaged, and
        // the game is as start-up left it.
        saveCase("empty save file", "",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.inTitle());
                     EXPECT_EQ(t.game->world.code.text(), "01");
                     EXPECT_EQ(t.game->world.map.columnCount, 25);
                 }),
        saveCase("save file of words", "here lies no number at all",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.inTitle());
                     // The hero as start-up's pieces make it, made now if the title has not yet.
                     makePlayPictures(*t.game);
                     EXPECT_EQ(t.game->world.code.text(), "01");
                     EXPECT_EQ(t.game->hero.centreX(), heroStartX);
                     EXPECT_EQ(t.game->hero.hitPoints, 10);
                 }),
        saveCase("1000-character map code", "316 304 " + longCode + " 7 75 440 5 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.inTitle());
                     EXPECT_EQ(t.game->world.code.text(), "01");
                     EXPECT_EQ(t.game->world.map.columnCount, 25);
                 }),
        saveCase("map code ../x", "316 304 ../x 7 75 440 5 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     // The bait map one folder up was not read.
                     EXPECT_TRUE(t.game->state.inTitle());
                     EXPECT_EQ(t.game->world.map.columnCount, 25);
                     EXPECT_NE(t.game->world.map.base[0][0], 9);
                 },
                 [](DataTree& tree) { writeFile(tree.data() / "map" / "map.." / "x.txt", "1 1 9 9 1"); }),
        saveCase("map code with a slash", "316 304 /../../x 7 75 440 5 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.inTitle());
                     EXPECT_EQ(t.game->world.map.columnCount, 25);
                     EXPECT_NE(t.game->world.map.base[0][0], 9);
                 },
                 [](DataTree& tree) {
                     fs::create_directories(tree.data() / "map" / "map");
                     writeFile(tree.data() / "x.txt", "1 1 9 9 1");
                 }),
        saveCase("hero far outside the window", "99999 -99999 01 10 75 440 5 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.playing());
                     // No cell to start a route from and no warp under it: the hero stays.
                     EXPECT_EQ(t.game->hero.centreX(), 99999);
                     EXPECT_EQ(t.game->hero.centreY(), -99999);
                     EXPECT_TRUE(t.game->world.code.is("01"));
                 }),
        saveCase("negative hit points", "316 304 01 -5 75 440 0 200 200 5 ",  // no elf left to fight
                 [](BadInput& t, DataTree&) {
                     // Only exactly 0 ends the game.
                     EXPECT_TRUE(t.game->state.playing());
                     EXPECT_EQ(t.game->hero.hitPoints, -5);
                 }),
        saveCase("huge hit points", "316 304 01 99999999999 75 440 0 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     EXPECT_TRUE(t.game->state.playing());
                     EXPECT_GE(t.game->hero.hitPoints, 1000000);
                 }),
        saveCase("elf of another map", "316 304 02 10 610 120 3 200 200 5 ",
                 [](BadInput& t, DataTree&) {
                     // Elf A belongs to map 01: restored, and frozen while map 02 is on.
                     EXPECT_TRUE(t.game->world.code.is("02"));
                     EXPECT_EQ(t.game->elfA.x, 610);
                     EXPECT_EQ(t.game->elfA.y, 120);
                     EXPECT_EQ(t.game->elfA.hitPoints, 3);
                     EXPECT_EQ(t.game->elfA.animation.frames[0].x, 610);
                 }),

        // The save folder.
        Case{"missing save folder", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) { fs::remove_all(tree.data() / "save"); },
             [](BadInput& t, DataTree&) {
                 t.load();
                 EXPECT_TRUE(t.game->state.inTitle());  // nothing to load: the menu stays
                 t.newGame();
                 t.saveThroughPauseMenu();
                 t.playAround();
             },
             [](BadInput& t, DataTree& tree) {
                 EXPECT_FALSE(t.game->state.paused);  // the menu closes all the same
                 EXPECT_FALSE(fs::exists(tree.data() / "save"));
             }},
        Case{runningAsRoot() ? "save folder that takes no bytes (a file-size limit of 0)" : "read-only save folder",
             DataTree::Maps::real,
             [oldSave](BadInput&, DataTree& tree) {
                 tree.writeSave(oldSave);
                 if (!runningAsRoot()) {
                     fs::permissions(tree.data() / "save", fs::perms::owner_read | fs::perms::owner_exec);
                 }
             },
             [](BadInput& t, DataTree&) {
                 t.newGame();
                 t.click(100, 100);
                 t.frame(60);
                 // Permissions do not stop root; a write that fails as on a full disk does.
                 const FileSizeLimit full(runningAsRoot() ? 0 : RLIM_INFINITY);
                 t.saveThroughPauseMenu();
                 t.playAround();
             },
             [oldSave](BadInput& t, DataTree& tree) {
                 EXPECT_FALSE(t.game->state.paused);
                 EXPECT_EQ(tree.readSave(), oldSave);  // the old save is whole
             }},
        Case{"save folder that is a regular file", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 fs::remove_all(tree.data() / "save");
                 writeFile(tree.data() / "save", "not a folder");
             },
             [](BadInput& t, DataTree&) {
                 t.load();
                 EXPECT_TRUE(t.game->state.inTitle());
                 t.newGame();
                 t.saveThroughPauseMenu();
             },
             [](BadInput& t, DataTree& tree) {
                 EXPECT_FALSE(t.game->state.paused);
                 EXPECT_EQ(readFile(tree.data() / "save"), "not a folder");
             }},

        // No pictures, no font, no sounds.
        Case{"data tree without pictures, font and sounds", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 for (const char* folder : {"img", "ttf", "audio"}) {
                     fs::remove(tree.data() / folder);
                 }
             },
             [](BadInput& t, DataTree&) {
                 t.frame(30);
                 // The buttons have no pictures: their stand-ins are pressed instead.
                 t.newGame();
                 EXPECT_TRUE(t.game->state.playing());
                 t.game->state.mode = Mode::playing;
                 t.playAround();
                 t.game->hero.hitPoints = 1;
                 t.game->elfA.placeAt(t.game->hero.rect().x, t.game->hero.rect().y);
                 t.frame(40);  // a blow, the game over, and Space held: a restart
             },
             [](BadInput& t, DataTree&) {
                 // Every file that could not be read is named, once.
                 for (const char* file : {"data/img/button_ng_n.png", "data/img/interface.png", "data/ttf/LC.ttf",
                                          "data/audio/Sorvaline.ogg", "data/audio/sfx_button.wav",
                                          "data/img/cursor.png", "data/img/icon.png"}) {
                     EXPECT_EQ(t.warningsNaming({file}), 1) << file << "\n" << t.warnings;
                 }
                 EXPECT_TRUE(t.game->state.playing() || t.game->state.gameOver());
                 // The route overlay off again, so that grey is the clear colour too.
                 t.keyDown(SDLK_t);
                 t.frame(2);
                 // Nothing but play's grey: no tile, panel, hero, elf, label or cursor picture.
                 for (const auto& point : {std::pair{10, 10}, {400, 300}, {300, 300}, {700, 570}, {30, 560}}) {
                     const SDL_Color colour = t.pixel(point.first, point.second);
                     EXPECT_TRUE(colour.r == 128 && colour.g == 128 && colour.b == 128)
                         << point.first << ", " << point.second << ": " << describe(colour);
                 }
             }},
        // A button picture missing, another one empty: each named, each button still there.
        Case{"missing and empty button pictures", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 const fs::path pictures = tree.data() / "img";
                 fs::remove(pictures);
                 fs::create_directory(pictures);
                 for (const auto& entry : fs::directory_iterator(fs::path(QUENDRATH_SOURCE_DIR) / "data" / "img")) {
                     const std::string name = entry.path().filename().string();
                     if (name != "button_ng_n.png" && name != "button_save_n.png") {
                         fs::create_symlink(entry.path(), pictures / name);
                     }
                 }
                 writeFile(pictures / "button_save_n.png", "");
             },
             [](BadInput& t, DataTree&) {
                 for (const Button* button : {&t.game->menu.newGameButton, &t.game->menu.saveButton}) {
                     // Where and as large as the real pictures put it.
                     EXPECT_EQ(button->normal.x, 290);
                     EXPECT_EQ(button->normal.w, buttonWidth);
                     EXPECT_EQ(button->normal.h, buttonHeight);
                     EXPECT_NE(button->normal.texture, nullptr);
                 }
                 t.frame(2);
                 // The stand-in is drawn: its face colour at its left end, under no text.
                 const SDL_Color face = t.pixel(296, newGameButtonY + 22);
                 EXPECT_TRUE(face.r == 217 && face.g == 160 && face.b == 102) << describe(face);
                 t.newGame();
                 ASSERT_TRUE(t.game->state.playing());
                 t.saveThroughPauseMenu();
             },
             [](BadInput& t, DataTree& tree) {
                 EXPECT_TRUE(tree.saveExists());
                 EXPECT_EQ(t.warningsNaming({"data/img/button_ng_n.png"}), 1) << t.warnings;
                 EXPECT_EQ(t.warningsNaming({"data/img/button_save_n.png"}), 1) << t.warnings;
             }},

        // Interface pictures missing or damaged: every control keeps its size, pressable.
        Case{"missing and damaged interface pictures", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 const fs::path img = tree.data() / "img";
                 const fs::path real = fs::path(QUENDRATH_SOURCE_DIR) / "data" / "img";
                 fs::remove(img);
                 fs::create_directories(img / "ui");
                 for (const auto& entry : fs::directory_iterator(real)) {
                     if (entry.path().filename() != "ui") {
                         fs::create_symlink(entry.path(), img / entry.path().filename());
                     }
                 }
                 for (const auto& entry : fs::directory_iterator(real / "ui")) {
                     const std::string name = entry.path().filename().string();
                     if (name != "hint_plate.png" && name != "entry_plate.png" && name != "row_highlight.png" &&
                         name != "gear_n.png") {
                         fs::create_symlink(entry.path(), img / "ui" / name);
                     }
                 }
                 writeFile(img / "ui" / "row_highlight.png", "\x89PNG damaged");
             },
             [](BadInput& t, DataTree&) {
                 t.frame(2);
                 const Sprite gear = t.game->settingsPanel.gear.normal;
                 EXPECT_EQ(gear.w, 32);
                 t.clickButton(t.game->settingsPanel.gear);
                 ASSERT_TRUE(t.game->state.settingsOpen) << "the gear without its picture";
                 // A switch's row, pressed on its label.
                 const Sprite row = rowArea(t.game->settingsPanel, SettingsRow::silentInBackground);
                 EXPECT_EQ(row.w, 248);
                 EXPECT_EQ(row.h, 30);
                 t.clickAt(row.x + 20, row.y + row.h / 2);
                 EXPECT_FALSE(t.game->settings.silentInBackground) << "the row without its highlight";
                 // The Keys entry under the panel, then a key place, then a key.
                 const Sprite entry = entryArea(t.game->bindingsPage);
                 EXPECT_EQ(entry.w, entryPlateWidth);
                 EXPECT_EQ(entry.h, entryPlateHeight);
                 t.clickAt(entry.x + entry.w / 2, entry.y + entry.h / 2);
                 ASSERT_TRUE(t.game->bindingsPage.open) << "the Keys entry without its plate";
                 const Sprite place = keyPlaceArea(t.game->bindingsPage, KeyAction::pause, 0);
                 EXPECT_EQ(place.h, 27);  // a row of the page, not the size of a picture it lacks
                 t.clickAt(place.x + place.w / 2, place.y + place.h / 2);
                 t.keyDown(SDLK_p);
                 t.frame();
                 EXPECT_EQ(t.game->settings.keys.of(KeyAction::pause)[0], KeyChord{SDLK_p});
             },
             [](BadInput& t, DataTree&) {
                 for (const char* file : {"data/img/ui/hint_plate.png", "data/img/ui/row_highlight.png",
                                          "data/img/ui/gear_n.png"}) {
                     // Read by the panel, the page and the help: said once all the same.
                     EXPECT_EQ(t.warningsNaming({file}), 1) << file << "\n" << t.warnings;
                 }
             }},

        // Files that are not regular files.
        Case{"save slot that is a FIFO", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 ASSERT_EQ(mkfifo((tree.data() / "save" / "save01.txt").c_str(), 0600), 0);
             },
             [](BadInput& t, DataTree&) {
                 alarm(60);  // a hang here would hang the whole table
                 t.load();
                 alarm(0);
                 EXPECT_TRUE(t.game->state.inTitle());  // nothing to load
             },
             [](BadInput& t, DataTree&) {
                 EXPECT_GE(t.warningsNaming({"data/save/save01.txt", "FIFO"}), 1) << t.warnings;
             }},
        Case{"font that is a FIFO", DataTree::Maps::real,
             [](BadInput&, DataTree& tree) {
                 fs::remove(tree.data() / "ttf");
                 fs::create_directory(tree.data() / "ttf");
                 ASSERT_EQ(mkfifo((tree.data() / "ttf" / "LC.ttf").c_str(), 0600), 0);
                 alarm(60);  // the first label is made during start-up: a hang there hangs the table
             },
             [](BadInput& t, DataTree&) {
                 t.frame(2);
                 alarm(0);
                 t.newGame();
                 EXPECT_TRUE(t.game->state.playing());
                 t.frame(2);
             },
             [](BadInput& t, DataTree&) {
                 EXPECT_EQ(t.warningsNaming({"data/ttf/LC.ttf", "FIFO"}), 1) << t.warnings;
                 EXPECT_EQ(t.game->hud.hpLabel.sprite.texture, nullptr);
             }},
        Case{"warp target map linked to /dev/zero", DataTree::Maps::own,
             [](BadInput&, DataTree& tree) {
                 tree.writeMap("01", plainMap());
                 fs::create_symlink("/dev/zero", tree.data() / "map" / "map05.txt");
             },
             [](BadInput& t, DataTree&) {
                 t.newGame();
                 alarm(60);
                 t.warpFrom(0, 0);
                 alarm(0);
             },
             [](BadInput& t, DataTree&) {
                 EXPECT_TRUE(t.game->world.code.is("01"));
                 EXPECT_TRUE(t.mapIsPlain());
                 EXPECT_EQ(t.warningsNaming({"data/map/map05.txt", "device"}), 1) << t.warnings;
             }},
        Case{"warp target map of 2 MiB", DataTree::Maps::own,
             [](BadInput&, DataTree& tree) {
                 tree.writeMap("01", plainMap());
                 std::string big = plainMap();
                 big.resize(2 << 20, ' ');
                 tree.writeMap("05", big);
             },
             [](BadInput& t, DataTree&) {
                 t.newGame();
                 t.warpFrom(0, 0);
             },
             [](BadInput& t, DataTree&) {
                 EXPECT_TRUE(t.game->world.code.is("01"));
                 EXPECT_TRUE(t.mapIsPlain());
                 EXPECT_EQ(t.warningsNaming({"data/map/map05.txt", "larger than"}), 1) << t.warnings;
             }},
    };

    int tried = 0;
    for (Case& badInput : cases) {
        SCOPED_TRACE(badInput.name);
        {
            DataTree tree(badInput.maps);
            badInput.prepare(*this, tree);
            SetUp();
            testing::internal::CaptureStderr();
            startGame();
            badInput.act(*this, tree);
            warnings = testing::internal::GetCapturedStderr();
            expectGridMatchesMap();
            badInput.expect(*this, tree);
            TearDown();
        }
        tried += 1;
        if (HasFatalFailure()) {
            break;
        }
    }
    std::printf("bad inputs tried: %d\n", tried);
    EXPECT_EQ(tried, static_cast<int>(cases.size()));
}
