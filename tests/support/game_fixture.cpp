/*
 * Runs the real game inside a test process without a screen, a sound device or the player's own
 * files. DataTree builds a temporary working directory and moves the process into it; GameFixture
 * points the environment at temporary folders, starts the game, and turns helper calls into SDL
 * events that wait in the queue until frame() runs. Most larger helpers, such as starting a new
 * game or saving to a slot, are chains of those small steps with frames between them. The working
 * directory and the environment belong to the whole process, so set-up must come before
 * startGame(), and the game must be shut down before its folders are removed.
 */
#include "support/game_fixture.h"

#include <SDL_mixer.h>

#include "save/save_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

// Built from the source path given at compile time and not from the working directory, which
// DataTree changes.
fs::path sourceData()
{
    return fs::path(QUENDRATH_SOURCE_DIR) / "data";
}

// mkdtemp writes the final name into its argument, hence the writable buffer with its closing NUL.
// Failure is thrown because gtest's ASSERT macros work only in functions returning void.
fs::path temporaryFolder(const char* name)
{
    std::string pattern = (fs::temp_directory_path() / name).string() + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return buffer.data();
}

#ifdef _WIN32
// The player's folder of the DataTree that is alive: a game started again in the same test (a
// later run of the program) finds the save there, as it finds data/save/ on Linux.
fs::path treeAppData;
#endif

}  // namespace

// The old directory is recorded before anything else, and the process moves into the tree as the
// last step. If a step in between throws, the destructor does not run, but the working directory
// has not changed yet either.
DataTree::DataTree(Maps maps) : previous_(fs::current_path())
{
    root_ = temporaryFolder("quendrath-test");
    fs::create_directories(data());
    // Wine makes no links to folders: the Windows build copies them.
    const auto link = [](const fs::path& from, const fs::path& to) {
#ifdef _WIN32
        fs::copy(from, to, fs::copy_options::recursive);
#else
        fs::create_directory_symlink(from, to);
#endif
    };
    for (const char* folder : {"img", "ttf", "audio"}) {
        link(sourceData() / folder, data() / folder);
    }
    // With real maps data/map leads to the source tree's folder; with own maps it is an empty
    // folder for writeMap() to fill.
    if (maps == Maps::real) {
        link(sourceData() / "map", data() / "map");
    } else {
        fs::create_directory(data() / "map");
    }
    fs::create_directory(data() / "save");
#ifdef _WIN32
    // Set here as well as in GameFixture::SetUp(), because the tree may be made before or after
    // it. Made later, this call replaces the fixture's value; made earlier, SetUp() finds
    // treeAppData filled and keeps it.
    treeAppData = root_ / "appdata";
    fs::create_directory(treeAppData);
    setenv("APPDATA", treeAppData.string().c_str(), 1);
#endif
    fs::current_path(root_);
}

// The process leaves the tree before the tree is deleted. The save folder gets its owner's rights
// back first, since a test may have taken them away and its files could not be removed without
// them. remove_all() deletes links themselves and does not follow them, so the source data stays.
DataTree::~DataTree()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::permissions(data() / "save", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
#ifdef _WIN32
    // Cleared so that the next fixture does not point APPDATA at a deleted folder.
    treeAppData.clear();
#endif
}

// Meant for a tree made with Maps::own: where data/map is a link to the source maps, the write
// would go through it.
void DataTree::writeMap(const std::string& code, const std::string& text) const
{
    std::ofstream(data() / "map" / ("map" + code + ".txt"), std::ios::binary) << text;
}

// Asks the game's own playerFilePath() for the slot and takes its folder, so tests look where the
// program itself would and do not repeat its platform rules.
fs::path DataTree::saveFolder() const
{
    const fs::path usual = data() / "save";
    const fs::path slot = pathFromText(playerFilePath("save01.txt", (usual / "save01.txt").string()));
    return slot.parent_path();
}

void DataTree::writeSave(const std::string& bytes) const
{
    fs::create_directories(saveFolder());  // on Windows the game makes it only when it saves
    std::ofstream(saveFolder() / "save01.txt", std::ios::binary) << bytes;
}

// A missing file also gives an empty string; saveExists() tells the two apart.
std::string DataTree::readSave() const
{
    std::ifstream in(saveFolder() / "save01.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataTree::saveExists() const
{
    return fs::exists(saveFolder() / "save01.txt");
}

// The environment is set before startGame(), as SDL picks its drivers when it is initialised. The
// game object exists from here on but is not running, so a test can still change its fields before
// the start.
void GameFixture::SetUp()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    configHome = temporaryFolder("quendrath-config");
    setenv("XDG_CONFIG_HOME", configHome.string().c_str(), 1);
#ifdef _WIN32
    // The player's folder, where the save goes too, is the test's own.
    setenv("APPDATA", (treeAppData.empty() ? configHome : treeAppData).string().c_str(), 1);
#endif
    game = std::make_unique<Game>();
    // The frame tests check the Russian pictures and texts: their games speak Russian on every
    // machine, whatever its locale, unless a test names another system language.
    game->settingsFile.systemLanguage = Language::russian;
}

void GameFixture::startGame()
{
    // A game started in the source tree saves into a folder of its own: the autosave of a
    // portal or of leaving play never lands in the clone, and every test starts with no slot.
    std::error_code ignored;
    // equivalent() compares the folders themselves and not the spelling of their paths. If it
    // fails, it gives false and the game's save folder is left as it was.
    if (fs::equivalent(fs::current_path(), QUENDRATH_SOURCE_DIR, ignored)) {
        // Made once per test: a game started again in the same test gets the same folder and finds
        // its earlier saves.
        if (ownSaves.empty()) {
            ownSaves = temporaryFolder("quendrath-saves");
        }
        game->saveFolder = ownSaves.string();
    }
    std::string failure;
    // The leading :: picks the game's own function instead of this method. A failed ASSERT returns
    // at once, so started stays false and endGame() does not shut down a game that never came up.
    ASSERT_TRUE(::startGame(*game, failure)) << failure;
    started = true;
}

// The game is shut down and destroyed before its folders are deleted, so nothing it writes on
// closing lands in a removed folder.
void GameFixture::TearDown()
{
    endGame();
    game.reset();
    // Settings{} of the tests that follow name Russian again.
    setDefaultLanguage(Language::russian);
    std::error_code ignored;
    fs::remove_all(configHome, ignored);
    if (!ownSaves.empty()) {
        fs::remove_all(ownSaves, ignored);
        ownSaves.clear();
    }
}

// Does nothing unless a game is running, so a test may call it itself and TearDown() can call it
// again. After it the test can start another game.
void GameFixture::endGame()
{
    if (started) {
        // The game never closes the mixer (it ends with the process); a test process starts
        // many games, so the mixer is closed here before the next one opens it again.
        Mix_HaltMusic();
        // Channel -1 means all channels. Playback stops before the sounds it uses are freed, and
        // they are freed while the mixer is still open.
        Mix_HaltChannel(-1);
        Mix_FreeChunk(game->audio.clickSound);
        for (Mix_Chunk* chunk : game->audio.sounds) {
            Mix_FreeChunk(chunk);
        }
        for (Mix_Music* loop : game->audio.ambienceLoops) {
            Mix_FreeMusic(loop);
        }
        Mix_FreeMusic(game->audio.menuMusic);
        Mix_CloseAudio();
        shutdownGame(*game);
        started = false;
    }
}

void GameFixture::frame(int count)
{
    for (int i = 0; i < count; ++i) {
        runFrame(*game);
    }
}

void GameFixture::moveMouse(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

namespace {

// The event's x and y stay 0, so the place of a press comes from the motion event sent before it.
void pushMouseButton(Uint32 type, Uint8 button, Uint8 clicks = 1)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    SDL_PushEvent(&event);
}

}  // namespace

void GameFixture::pressMouse(Uint8 button, Uint8 clicks)
{
    pushMouseButton(SDL_MOUSEBUTTONDOWN, button, clicks);
}

// Queues five events in the order motion, mouse down, finger down, mouse up, finger up.
// SDL_TOUCH_MOUSEID marks the mouse events as made from a touch, which lets a receiver tell them
// from a real mouse.
void GameFixture::tap(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = SDL_TOUCH_MOUSEID;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        // SDL_Event is a union, so it is emptied before each new kind of event; otherwise bytes of
        // the last one would show up in the new one's fields.
        event = SDL_Event{};
        event.type = type;
        event.button.which = SDL_TOUCH_MOUSEID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
        event = SDL_Event{};
        event.type = type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN : SDL_FINGERUP;
        // SDL gives finger positions as fractions of the window, here taken as 800 by 600: a tap
        // at (400, 150) becomes (0.5, 0.25).
        event.tfinger.x = static_cast<float>(x) / 800;
        event.tfinger.y = static_cast<float>(y) / 600;
        SDL_PushEvent(&event);
    }
}

void GameFixture::releaseMouse(Uint8 button)
{
    pushMouseButton(SDL_MOUSEBUTTONUP, button);
}

// Only the key code and the modifiers are filled in; the scancode stays 0.
void GameFixture::keyDown(SDL_Keycode key, bool repeat, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

void GameFixture::keyUp(SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// The button stays down until the test calls releaseMouse().
void GameFixture::click(int x, int y)
{
    moveMouse(x, y);
    pressMouse();
}

void GameFixture::startNewGame()
{
    pressNewGame();
    closeIntroCard();
}

// The pointer gets a frame of its own on the button before the press. The release is only queued
// here and reaches the game in the next frame, which in startNewGame() is the one that closes the
// card.
void GameFixture::pressNewGame()
{
    const Button& button = game->menu.newGameButton;
    moveMouse(button.normal.x + 5, button.normal.y + 5);
    frame();
    pressMouse();
    frame();
    releaseMouse();
    ASSERT_TRUE(game->state.playing());
}

void GameFixture::closeIntroCard()
{
    ASSERT_TRUE(game->state.introOpen) << "New game's intro card is not open";
    // A key of no action: it closes the card and nothing else.
    keyDown(SDLK_z);
    frame();
    // Left in the queue for whichever frame comes next.
    keyUp(SDLK_z);
    ASSERT_FALSE(game->state.introOpen);
}

void GameFixture::startPlaying()
{
    startGame();
    startNewGame();
    frame();
}

void GameFixture::clickFrameByFrame(int x, int y)
{
    moveMouse(x, y);
    frame();
    pressMouse();
    frame();
    releaseMouse();
    frame();
}

// The tree comes second but still before startGame(), so the game starts with the tree as its
// working directory.
void GameInOwnTree::SetUp()
{
    GameFixture::SetUp();
    tree = std::make_unique<DataTree>(maps);
}

void GameInOwnTree::TearDown()
{
    GameFixture::TearDown();
    tree.reset();
}

void expectElfAt(const Monster& elf, int x, int y)
{
    EXPECT_EQ(elf.x, x);
    EXPECT_EQ(elf.y, y);
    for (const Sprite& f : elf.animation.frames) {
        EXPECT_EQ(f.x, x);
        EXPECT_EQ(f.y, y);
    }
}

// RGBA8888 is a packed 32-bit value with red in the top byte, so the shifts work on either byte
// order: 0xFF8000FF gives (255, 128, 0, 255). If the read fails, value stays 0 and the result is
// transparent black.
SDL_Color GameFixture::pixel(int x, int y)
{
    SDL_Color colour{};
    const SDL_Rect one{x, y, 1, 1};
    Uint32 value = 0;
    SDL_RenderReadPixels(gRenderer, &one, SDL_PIXELFORMAT_RGBA8888, &value, 4);
    colour.r = static_cast<Uint8>(value >> 24);
    colour.g = static_cast<Uint8>(value >> 16);
    colour.b = static_cast<Uint8>(value >> 8);
    colour.a = static_cast<Uint8>(value);
    return colour;
}

// The rows are packed with no gap, area.w * 4 bytes each, so the pixel at a row and column of the
// area is at index row * area.w + column.
std::vector<SDL_Color> GameFixture::pixels(const SDL_Rect& area)
{
    std::vector<Uint32> values(static_cast<size_t>(area.w) * static_cast<size_t>(area.h));
    SDL_RenderReadPixels(gRenderer, &area, SDL_PIXELFORMAT_RGBA8888, values.data(), area.w * 4);
    std::vector<SDL_Color> colours;
    colours.reserve(values.size());
    for (Uint32 value : values) {
        colours.push_back(SDL_Color{static_cast<Uint8>(value >> 24), static_cast<Uint8>(value >> 16),
                                    static_cast<Uint8>(value >> 8), static_cast<Uint8>(value)});
    }
    return colours;
}

SDL_Rect GameFixture::boundsOfPixelsOtherThan(const SDL_Rect& area, const SDL_Color& background)
{
    const std::vector<SDL_Color> colours = pixels(area);
    // The bounds start inside out, so the first differing pixel sets all four. For the area {10,
    // 20, 4, 3} they start at left 14, top 23, right 9, bottom 19; a single pixel at column 1, row
    // 2 makes them 11, 22, 11, 22, and the result is {11, 22, 1, 1}.
    int left = area.x + area.w, top = area.y + area.h, right = area.x - 1, bottom = area.y - 1;
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            const SDL_Color& c = colours[static_cast<size_t>(row * area.w + column)];
            if (c.r == background.r && c.g == background.g && c.b == background.b) {
                continue;
            }
            left = std::min(left, area.x + column);
            right = std::max(right, area.x + column);
            top = std::min(top, area.y + row);
            bottom = std::max(bottom, area.y + row);
        }
    }
    // Still inside out, so no pixel differed.
    if (right < left) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

std::string describe(const SDL_Color& colour)
{
    std::ostringstream text;
    // Without int() the stream would print each Uint8 as a character.
    text << "(" << int(colour.r) << ", " << int(colour.g) << ", " << int(colour.b) << ", " << int(colour.a) << ")";
    return text.str();
}

namespace {

// Where the game keeps a slot, before start-up as after it: on Windows start-up puts the
// default folder in the player's folder.
fs::path slotOf(const Game& game, int slot)
{
    // Any other folder, such as the one startGame() makes for the source tree, is used as it
    // stands.
    const std::string folder =
        game.saveFolder == defaultSaveFolder ? playerFolder(defaultSaveFolder) : game.saveFolder;
    return pathFromText(slotFilePath(folder, slot));
}

}  // namespace

void GameFixture::writeSlot(int slot, const std::string& bytes)
{
#ifdef _WIN32
    fs::create_directories(slotOf(*game, slot).parent_path());  // the game makes it on its first save
#endif
    std::ofstream(slotOf(*game, slot), std::ios::binary) << bytes;
}

// Gives an empty string for a slot with no file; slotExists() tells that from an empty file.
std::string GameFixture::readSlot(int slot)
{
    std::ifstream in(slotOf(*game, slot), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameFixture::slotExists(int slot)
{
    return fs::exists(slotOf(*game, slot));
}

// Rows are searched by slot number, since a slot's place in the list need not match its number.
// The click lands a little inside the row's top left corner.
void GameFixture::clickSlotRow(int slot)
{
    ASSERT_TRUE(game->state.slotListOpen);
    const SlotList& list = game->slotList;
    for (int n = 0; n < list.rowCount; ++n) {
        if (list.rows[n].slot == slot) {
            const Sprite area = slotRowArea(list, n);
            clickFrameByFrame(area.x + 30, area.y + 20);
            return;
        }
    }
    FAIL() << "slot " << slot << " is not in the list";
}

void GameFixture::clickYes()
{
    // A negative value means no question is open, so there would be no button to click.
    ASSERT_GE(game->slotList.confirming, 0);
    clickFrameByFrame(game->slotList.answers.yes.normal.x + 10, game->slotList.answers.yes.normal.y + 10);
}

void GameFixture::clickNo()
{
    ASSERT_GE(game->slotList.confirming, 0);
    clickFrameByFrame(game->slotList.answers.no.normal.x + 10, game->slotList.answers.no.normal.y + 10);
}

// Works from play or from the pause menu and leaves Esc unreleased in the first case.
// clickSlotRow() has run its three frames by the time confirming is read, so a question raised by
// the click is already there to answer.
void GameFixture::saveToSlot(int slot)
{
    if (!game->state.paused) {
        keyDown(SDLK_ESCAPE);
        frame();
    }
    ASSERT_TRUE(game->state.paused);
    const Button& save = game->menu.saveButton;
    clickFrameByFrame(save.normal.x + 10, save.normal.y + 10);
    clickSlotRow(slot);
    if (game->slotList.confirming >= 0) {
        clickYes();
    }
}

void GameFixture::loadFromSlot(int slot)
{
    const Button& load = game->menu.loadButton;
    clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
    clickSlotRow(slot);
}

// Reads the source tree directly, so it works while a DataTree with maps of its own is the working
// directory. An unknown code gives an empty string.
std::string realMapText(const std::string& code)
{
    std::ifstream in(sourceData() / "map" / ("map" + code + ".txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
