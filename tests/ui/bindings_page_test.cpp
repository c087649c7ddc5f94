// The key bindings page of the settings panel, through the real frames: opened from the entry
// under the panel, a place chosen with the mouse and a key pressed binds it (with the swap
// rule), a modifier waits for the key of its chord, defaults brings back the default keys, and
// the pause key goes back to the panel.
#include "support/game_fixture.h"

#include "play/bindings_step.h"
#include "ui/bindings_page.h"

namespace {

class BindingsPageFrames : public GameFixture {
protected:
    void clickAt(const Sprite& area)
    {
        click(area.x + area.w / 2, area.y + area.h / 2);
        frame();
        releaseMouse();
        frame();
    }
    void openPage()
    {
        startGame();
        frame();
        keyDown(SDLK_F2);  // the settings panel
        frame();
        ASSERT_TRUE(game->state.settingsOpen);
        clickAt(entryArea(game->bindingsPage));
        ASSERT_TRUE(bindingsPageOpen(*game));
    }
    void choose(KeyAction action, int place) { clickAt(keyPlaceArea(game->bindingsPage, action, place)); }
    void press(SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        frame();
    }
};

}  // namespace

TEST_F(BindingsPageFrames, ChoosingAPlaceAndPressingAKeyBindsIt)
{
    openPage();
    choose(KeyAction::inventory, 0);
    EXPECT_EQ(game->bindingsPage.capturingAction, static_cast<int>(KeyAction::inventory));
    press(SDLK_k);
    EXPECT_EQ(game->settings.keys.of(KeyAction::inventory), (ActionKeys{KeyChord{SDLK_k}, KeyChord{SDLK_i}}));
    EXPECT_EQ(game->bindingsPage.capturingAction, -1) << "one key per choice";
    EXPECT_EQ(game->settingsFile.kept.keys, game->settings.keys) << "written at once";

    // A key held by another action swaps with the chosen place.
    choose(KeyAction::pause, 0);
    press(SDLK_t);
    EXPECT_EQ(game->settings.keys.of(KeyAction::pause)[0], KeyChord{SDLK_t});
    EXPECT_EQ(game->settings.keys.of(KeyAction::routeOverlay)[0], KeyChord{SDLK_ESCAPE});

    // Esc while a place waits cancels the waiting: the place stays as it was, the page stays
    // open (it is not the way back to the panel then).
    choose(KeyAction::mute, 1);
    press(SDLK_ESCAPE);
    EXPECT_EQ(game->settings.keys.of(KeyAction::mute)[1], KeyChord{});
    EXPECT_EQ(game->settings.keys.of(KeyAction::routeOverlay)[0], KeyChord{SDLK_ESCAPE});
    EXPECT_EQ(game->bindingsPage.capturingAction, -1);
    EXPECT_TRUE(bindingsPageOpen(*game));
}

TEST_F(BindingsPageFrames, AltWaitsForTheKeyOfItsChord)
{
    openPage();
    choose(KeyAction::help, 1);
    press(SDLK_LALT, KMOD_LALT);
    EXPECT_GE(game->bindingsPage.capturingAction, 0) << "Alt alone binds nothing";
    press(SDLK_h, KMOD_LALT);
    EXPECT_EQ(game->settings.keys.of(KeyAction::help)[1], (KeyChord{SDLK_h, true}));
    // A reserved key only stops the waiting.
    choose(KeyAction::help, 0);
    press(SDLK_UP);
    EXPECT_EQ(game->bindingsPage.capturingAction, -1);
    EXPECT_EQ(game->settings.keys.of(KeyAction::help)[0], KeyChord{SDLK_F1});
}

TEST_F(BindingsPageFrames, DefaultsRestoreTheDefaultKeysAndThePauseKeyGoesBack)
{
    openPage();
    choose(KeyAction::space, 0);
    press(SDLK_x);
    choose(KeyAction::pause, 0);
    press(SDLK_p);
    ASSERT_NE(game->settings.keys, KeyBindings{});
    clickAt(defaultsArea(game->bindingsPage));
    EXPECT_EQ(game->settings.keys, KeyBindings{});
    frame();
    EXPECT_EQ(game->settingsFile.kept.keys, KeyBindings{});

    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(bindingsPageOpen(*game));
    EXPECT_TRUE(game->state.settingsOpen) << "back to the panel, not out of it";
}

TEST_F(BindingsPageFrames, TheOpenPageCoversTheMenusButtons)
{
    openPage();
    const Button& newGame = game->menu.newGameButton;
    click(newGame.normal.x + 3, newGame.normal.y + 3);
    frame(2);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->state.playing());
}

// Every action's row, then Defaults, then the footer's line, each below the one before and all
// on the parchment: with a row more than the page was first drawn for, Defaults lay over the
// footer and neither could be read.
TEST_F(BindingsPageFrames, RowsDefaultsAndFooterStandApartOnThePanel)
{
    openPage();
    for (const Language language : {Language::russian, Language::english}) {
        BindingsPage& page = game->bindingsPage;
        loadBindingsPage(page, language);
        SCOPED_TRACE(language == Language::english ? "English" : "Russian");
        int below = page.title.sprite.y + page.title.sprite.h;
        for (int a = 0; a < keyActionCount; ++a) {
            const Sprite place = keyPlaceArea(page, static_cast<KeyAction>(a), 0);
            EXPECT_GE(place.y, below) << "row " << a << " over the one above it";
            below = place.y + place.h;
        }
        const Sprite defaults = defaultsArea(page);
        EXPECT_GE(defaults.y, below) << "Defaults over the last row";
        const Sprite& footer = page.footer.sprite;
        EXPECT_GE(footer.y, defaults.y + defaults.h) << "the footer over Defaults";
        EXPECT_LE(footer.y + footer.h, page.panel.y + page.panel.h) << "the footer off the parchment";
    }
}

TEST(BindingsPageText, KeyNamesAreShownInTheFontsBytes)
{
    EXPECT_EQ(keyNameForFont("Tab"), "Tab");
    EXPECT_EQ(keyNameForFont("\xD0\x99"), "\xC9");                  // Й
    EXPECT_EQ(keyNameForFont("\xD1\x8F"), "\xFF");                  // я
    EXPECT_EQ(keyNameForFont("\xD0\x81"), "\xA8");                  // Ё
    EXPECT_EQ(keyNameForFont("\xE2\x82\xAC!"), "?!");               // a sign the font has not
    EXPECT_EQ(keyNameForFont("Alt+\xD0\x96"), "Alt+\xC6");          // Ж
}
