// One press, one meaning, through the real frames: a tap (press and release in one frame's
// events) from the mouse, a key or a controller does what a held press does; a press a control
// uses reaches nothing else, held on after the menus close.
#include <functional>

#include "play/slots_step.h"
#include "play/play_pictures.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"

#include "play/bindings_step.h"
#include "ui/bindings_page.h"
#include "ui/settings_panel.h"

namespace {

// The portal of map 01 and a free cell of its field, away from every button.
constexpr int portalX = 21 * 32 + 16;
constexpr int portalY = 9 * 32 + 16;
constexpr int freeX = 13 * 32 + 16;
constexpr int freeY = 9 * 32 + 16;

class PressFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    void TearDown() override
    {
        unplugVirtualPad(stick);
        GameFixture::TearDown();
    }

    // A virtual controller, opened by the game on the next frame.
    void plugIn()
    {
        stick = plugInVirtualPad();
        ASSERT_NE(stick, nullptr);
        frame();
        ASSERT_EQ(game->gamepad.controllers.size(), 1u);
    }

    // A controller's button pressed and let go within one frame's events, as a switch device or
    // a remote session gives it; SDL's own polling of a pad never could.
    void padTap(SDL_GameControllerButton button)
    {
        for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.cbutton.which = game->gamepad.controllers.front().id;
            event.cbutton.button = static_cast<Uint8>(button);
            event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&event);
        }
    }

    void pressHeldAt(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pressMouse();
        frame();
    }

    SDL_Joystick* stick = nullptr;
};

// Pixels as comparable words.
std::vector<Uint32> words(const std::vector<SDL_Color>& colours)
{
    std::vector<Uint32> out;
    for (const SDL_Color& c : colours) {
        out.push_back(static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 | c.a);
    }
    return out;
}

enum class Source { mouse, key, boundKey, padA, padX };
enum class Goal { newGame, walk, warp };

struct TapCase {
    const char* name;
    Source source;
    Goal goal;
};

}  // namespace

TEST_F(PressFrames, ATapDoesWhatAHeldPressDoes)
{
    const std::vector<TapCase> table = {
        {"the mouse on New game", Source::mouse, Goal::newGame},
        {"A on New game", Source::padA, Goal::newGame},
        {"the mouse on a free cell", Source::mouse, Goal::walk},
        {"A on a free cell", Source::padA, Goal::walk},
        {"Space on the portal", Source::key, Goal::warp},
        {"Space's bound key on the portal", Source::boundKey, Goal::warp},
        {"X on the portal", Source::padX, Goal::warp},
    };
    for (const TapCase& c : table) {
        SCOPED_TRACE(c.name);
        startGame();
        plugIn();
        if (c.source == Source::boundKey) {
            ASSERT_EQ(bindKey(game->settings.keys, KeyAction::space, 0, KeyChord{SDLK_x}), BindResult::bound);
        }
        if (c.goal != Goal::newGame) {
            startNewGame();
            frame();
        }
        if (c.goal == Goal::warp) {
            game->hero.placeAt(portalX, portalY);
            frame();
            ASSERT_TRUE(game->world.code.is("01"));
        }
        const Button& newGame = game->menu.newGameButton;
        const int x = c.goal == Goal::newGame ? newGame.normal.x + 10 : freeX;
        const int y = c.goal == Goal::newGame ? newGame.normal.y + 10 : freeY;
        moveMouse(x, y);
        frame();
        const int heroX = game->hero.centreX();

        // The whole tap goes into one frame's queue.
        switch (c.source) {
        case Source::mouse:
            pressMouse();
            releaseMouse();
            break;
        case Source::key:
            keyDown(SDLK_SPACE);
            keyUp(SDLK_SPACE);
            break;
        case Source::boundKey:
            keyDown(SDLK_x);
            keyUp(SDLK_x);
            break;
        case Source::padA: padTap(SDL_CONTROLLER_BUTTON_A); break;
        case Source::padX: padTap(SDL_CONTROLLER_BUTTON_X); break;
        }
        frame();
        switch (c.goal) {
        case Goal::newGame:
            EXPECT_TRUE(game->state.playing());
            EXPECT_FALSE(game->state.inTitle());
            break;
        case Goal::walk:
            EXPECT_NE(game->hero.facing, facingIdle) << "the walk starts in the frame of the tap";
            frame(100);
            EXPECT_EQ(game->hero.cell(), (Cell{freeX / 32, freeY / 32}));
            EXPECT_NE(game->hero.centreX(), heroX);
            break;
        case Goal::warp:
            EXPECT_TRUE(game->world.code.is("02")) << "the warp happens in the frame of the tap";
            break;
        }
        // The release came the frame after: nothing is left held.
        frame();
        EXPECT_FALSE(game->input.of(Action::click).held);
        EXPECT_FALSE(game->input.of(Action::space).held);
        TearDown();
        SetUp();
    }
}

// A press on a control, held on while the menus close over a free cell of the field: the control
// used it, so it neither searches a route nor walks the hero.
TEST_F(PressFrames, APressAControlUsesNeverWalksTheHero)
{
    struct Control {
        const char* name;
        bool mainMenu;  // pressed in the main menu, else in the pause menu
        // Opens what holds the control and gives the point to press.
        std::function<SDL_Point(Game&)> open;
        std::function<bool(const Game&)> acted;
    };
    const auto panelOpen = [this](Game& g) {
        keyDown(SDLK_F2);
        frame();
        EXPECT_TRUE(g.state.settingsOpen);
    };
    const auto pageOpen = [this, panelOpen](Game& g) {
        panelOpen(g);
        const Sprite entry = entryArea(g.bindingsPage);
        pressHeldAt(entry.x + 5, entry.y + 5);
        releaseMouse();
        frame();
        EXPECT_TRUE(bindingsPageOpen(g));
    };
    const auto middle = [](const Sprite& s) { return SDL_Point{s.x + s.w / 2, s.y + s.h / 2}; };
    const std::vector<Control> controls = {
        {"New game", true, [&](Game& g) { return middle(g.menu.newGameButton.normal); },
         [](const Game& g) { return g.state.playing(); }},
        {"Resume", false, [&](Game& g) { return middle(g.menu.resumeButton.normal); },
         [](const Game& g) { return !g.state.paused; }},
        {"Save", false, [&](Game& g) { return middle(g.menu.saveButton.normal); },
         [](const Game& g) { return g.state.slotListOpen; }},
        {"a slot of Save's list", false,
         [&](Game& g) {
             openSlotList(g, SlotListMode::save);
             frame();
             return middle(slotRowArea(g.slotList, 0));
         },
         [](const Game& g) { return !g.state.paused && !g.state.slotListOpen; }},
        {"the gear", false, [&](Game& g) { return middle(g.settingsPanel.gear.normal); },
         [](const Game& g) { return g.state.settingsOpen; }},
        {"a switch row", false,
         [&](Game& g) {
             panelOpen(g);
             return middle(rowArea(g.settingsPanel, SettingsRow::silentInBackground));
         },
         [](const Game& g) { return !g.settings.silentInBackground; }},
        {"a volume slider", false,
         [&](Game& g) {
             panelOpen(g);
             const Sprite track = trackArea(g.settingsPanel, SettingsRow::musicVolume);
             return SDL_Point{track.x + 2, track.y + track.h / 2};
         },
         [](const Game& g) { return g.settings.musicVolume < 10; }},
        {"the key bindings entry", false,
         [&](Game& g) {
             panelOpen(g);
             return middle(entryArea(g.bindingsPage));
         },
         [](const Game& g) { return bindingsPageOpen(g); }},
        {"a key place", false,
         [&](Game& g) {
             pageOpen(g);
             return middle(keyPlaceArea(g.bindingsPage, KeyAction::mute, 1));
         },
         [](const Game& g) { return g.bindingsPage.capturingAction == static_cast<int>(KeyAction::mute); }},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        startGame();
        // The map and the hero as the title makes them ahead of play: the cell made free below
        // is play's own.
        makePlayPictures(*game);
        if (!c.mainMenu) {
            startNewGame();
            frame();
            keyDown(SDLK_ESCAPE);
            frame();
            ASSERT_TRUE(game->state.paused);
        }
        const SDL_Point point = c.open(*game);
        const Cell cell = game->world.map.cellOf(point.x, point.y);
        // The control's cell made free, so that a press reaching the field would search a route
        // there (and walk, where the way is open).
        game->world.map.logic[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = logicFree;
        game->world.navGrid.rebuild(game->world.map);
        ASSERT_NE(cell, game->hero.cell());
        const int heroX = game->hero.centreX();
        const int heroY = game->hero.centreY();
        pressHeldAt(point.x, point.y);
        EXPECT_TRUE(c.acted(*game)) << "the control took the press";
        // Every menu closed with Esc (the page, then the panel, then the pause menu), the press
        // held all along.
        for (int n = 0; n < 5 && (game->state.paused || game->state.settingsOpen); ++n) {
            keyDown(SDLK_ESCAPE);
            frame();
        }
        ASSERT_TRUE(game->state.playing());
        ASSERT_FALSE(game->state.paused);
        frame(40);
        EXPECT_EQ(game->hero.facing, facingIdle);
        EXPECT_EQ(game->hero.centreX(), heroX);
        EXPECT_EQ(game->hero.centreY(), heroY);
        EXPECT_FALSE(game->lastClick.made && game->lastClick.pointerCell == cell) << "a route was searched";
        releaseMouse();
        frame();
        TearDown();
        SetUp();
    }
}

// Esc while a key place waits leaves the place as it was and the page says so, in both
// languages; a key SDL has no name for is refused with a notice and the place waits on.
TEST_F(PressFrames, EscCancelsTheKeyCaptureAndAKeyWithoutANameIsRefused)
{
    for (const Language language : {Language::russian, Language::english}) {
        SCOPED_TRACE(languageCode(language));
        startGame();
        game->settings.language = language;
        frame();
        keyDown(SDLK_F2);
        frame();
        const Sprite entry = entryArea(game->bindingsPage);
        pressHeldAt(entry.x + 5, entry.y + 5);
        releaseMouse();
        frame();
        ASSERT_TRUE(bindingsPageOpen(*game));
        BindingsPage& page = game->bindingsPage;
        const KeyBindings before = game->settings.keys;
        const SDL_Rect footer{page.panel.x, page.footer.sprite.y, page.panel.w, page.footer.sprite.h};
        const std::vector<Uint32> usual = words(pixels(footer));

        const Sprite place = keyPlaceArea(page, KeyAction::pause, 0);
        pressHeldAt(place.x + 5, place.y + 5);
        releaseMouse();
        frame();
        ASSERT_EQ(page.capturingAction, static_cast<int>(KeyAction::pause));
        keyDown(SDLK_ESCAPE);
        frame();
        EXPECT_EQ(page.capturingAction, -1) << "Esc stops the waiting";
        EXPECT_EQ(game->settings.keys, before) << "and binds nothing";
        EXPECT_TRUE(bindingsPageOpen(*game)) << "the page stays";
        EXPECT_EQ(page.notice, CaptureNotice::cancelled);
        const std::vector<Uint32> cancelled = words(pixels(footer));
        EXPECT_NE(cancelled, usual) << "the page says the key is unchanged";

        // A keycode SDL cannot name: refused, the place still waits, the page says why.
        pressHeldAt(place.x + 5, place.y + 5);
        releaseMouse();
        frame();
        EXPECT_EQ(page.notice, CaptureNotice::none) << "a new choice clears the notice";
        EXPECT_EQ(words(pixels(footer)), usual);
        keyDown(static_cast<SDL_Keycode>(SDLK_SCANCODE_MASK | 0x1F0));
        frame();
        EXPECT_EQ(game->settings.keys, before);
        EXPECT_EQ(page.capturingAction, static_cast<int>(KeyAction::pause)) << "waits for another key";
        EXPECT_EQ(page.notice, CaptureNotice::unnamedKey);
        const std::vector<Uint32> refused = words(pixels(footer));
        EXPECT_NE(refused, usual);
        EXPECT_NE(refused, cancelled);
        keyDown(SDLK_p);
        frame();
        EXPECT_EQ(game->settings.keys.of(KeyAction::pause)[0], KeyChord{SDLK_p});
        TearDown();
        SetUp();
    }
}
