#pragma once
// The frame-test harness: the real game, built by the real start-up on SDL's dummy video and
// audio drivers, driven by pushed events and real frames.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "gfx/renderer.h"

// A working directory holding a data/ tree: links to the real pictures, font and sounds, and
// either links to the real maps or a folder of the test's own, plus an empty save folder.
// The game reads data/ relative to the working directory, so a test that writes a save or
// brings its own maps never touches the source tree. The old directory comes back at the end.
class DataTree {
public:
    enum class Maps { real, own };
    explicit DataTree(Maps maps = Maps::real);
    ~DataTree();
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const { return root_ / "data"; }
    // Where the game keeps the slot: data/save/ on Linux, the player's folder on Windows
    // (%APPDATA%\Quendrath\, which GameFixture points into a folder of the test's own).
    std::filesystem::path saveFolder() const;
    void writeMap(const std::string& code, const std::string& text) const;
    void writeSave(const std::string& bytes) const;
    std::string readSave() const;
    bool saveExists() const;

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

// The real game of the source tree, or of a DataTree when the test made one first.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shuts the started game down as the window's close does; its files stay for the test.
    void endGame();

    // Starts the game in the current working directory.
    void startGame();
    void frame(int count = 1);

    // Input as the player gives it: events go on SDL's queue and reach the game in the next frame.
    void moveMouse(int x, int y);
    // `clicks`: the system's count of quick presses in one place (2: a double click's second).
    void pressMouse(Uint8 button = SDL_BUTTON_LEFT, Uint8 clicks = 1);
    void releaseMouse(Uint8 button = SDL_BUTTON_LEFT);
    void keyDown(SDL_Keycode key, bool repeat = false, Uint16 modifiers = 0);
    void keyUp(SDL_Keycode key);
    void click(int x, int y);  // move, then press in the same frame's queue
    // A finger put down at (x, y) and lifted before the next frame, as SDL reports it: the
    // mouse's stand-in moves there and presses, then the finger; then both let go.
    void tap(int x, int y);

    // A slower click, a frame apart each: the pointer moves onto (x, y), presses, lets go.
    void clickFrameByFrame(int x, int y);

    // Leaves the menu through New game, as a player does, and closes the intro card after it:
    // the world stands still under the card, so what follows runs as from New game's frame.
    void startNewGame();
    // New game's button pressed (its frame) and let go: the intro card opens as that frame ends.
    void pressNewGame();
    // A key that is no action's, its frame, and the card is closed.
    void closeIntroCard();
    // Starts the game and leaves the menu through New game; one frame of play has run.
    void startPlaying();

    // The slots as a player uses them. A file put straight into the game's save folder (the
    // tree's, or the test's own in the source tree); started games only.
    void writeSlot(int slot, const std::string& bytes);
    std::string readSlot(int slot);
    bool slotExists(int slot);
    // A click, frame by frame, on the open slot list's row of this slot, or on Yes or No.
    void clickSlotRow(int slot);
    void clickYes();
    void clickNo();
    // Esc (unless paused), Save, the slot, and Yes when it asks: as a player saves.
    void saveToSlot(int slot);
    // Load in the main menu (or on the game-over screen), then the slot's row.
    void loadFromSlot(int slot);

    // The rendered window, read back after the frame's present.
    SDL_Color pixel(int x, int y);
    // Every pixel of an area of the window, row by row, in one read.
    std::vector<SDL_Color> pixels(const SDL_Rect& area);
    // The smallest rectangle holding every pixel of the area whose colour is not the
    // background's (alpha aside); w and h are 0 when there is none.
    SDL_Rect boundsOfPixelsOtherThan(const SDL_Rect& area, const SDL_Color& background);

    std::unique_ptr<Game> game;
    bool started = false;
    // Every test's own empty XDG_CONFIG_HOME: the settings it reads and writes are its own,
    // never the player's.
    std::filesystem::path configHome;
    // The save folder of a game started in the source tree, made on its start.
    std::filesystem::path ownSaves;
};

// The real game in a data folder of the test's own: the real pictures and maps and an empty
// save folder. The tree goes only once the game has closed.
class GameInOwnTree : public GameFixture {
protected:
    explicit GameInOwnTree(DataTree::Maps maps = DataTree::Maps::real) : maps(maps) {}
    void SetUp() override;
    void TearDown() override;

    DataTree::Maps maps;
    std::unique_ptr<DataTree> tree;
};

// The real game on maps of the test's own: the test's SetUp writes them into the tree, then
// starts the game.
class GameOnOwnMaps : public GameInOwnTree {
protected:
    GameOnOwnMaps() : GameInOwnTree(DataTree::Maps::own) {}
};

// The text of one of the game's own maps, from the source tree: for trees of a test's own maps.
std::string realMapText(const std::string& code);

// The pixel at (x, y) of an RGBA dump of the whole window.
std::string describe(const SDL_Color& colour);

// The elf stands at (x, y), every picture of its walk with it.
void expectElfAt(const Monster& elf, int x, int y);
