// Which keys the game takes from a browser, and the page's line of keys: the browser keeps its
// own (reload, developer tools, the address bar, back), the game takes what it is bound to.
#include <gtest/gtest.h>

#include "app/events.h"
#include "play/game.h"
#include "ui/key_names.h"

namespace {

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
    bool taken;
};

SDL_Keysym keysym(SDL_Keycode key, Uint16 mod)
{
    SDL_Keysym sym{};
    sym.sym = key;
    sym.mod = mod;
    return sym;
}

}  // namespace

TEST(BrowserKeys, TheGameTakesItsOwnKeysAndTheBrowserKeepsTheRest)
{
    const KeyCase cases[] = {
        {"F5 reloads", SDLK_F5, KMOD_NONE, false},
        {"Ctrl+R reloads", SDLK_r, KMOD_LCTRL, false},
        {"F12 opens the developer tools", SDLK_F12, KMOD_NONE, false},
        {"Ctrl+L goes to the address bar", SDLK_l, KMOD_LCTRL, false},
        {"Ctrl+F finds", SDLK_f, KMOD_LCTRL, false},
        {"Alt+Left goes back", SDLK_LEFT, KMOD_LALT, false},
        {"Cmd+R reloads", SDLK_r, KMOD_LGUI, false},
        {"Ctrl+I is the browser's though I is bound", SDLK_i, KMOD_RCTRL, false},
        {"Tab: inventory", SDLK_TAB, KMOD_NONE, true},
        {"Shift+Tab: inventory", SDLK_TAB, KMOD_LSHIFT, true},
        {"I: inventory", SDLK_i, KMOD_NONE, true},
        {"Esc: pause", SDLK_ESCAPE, KMOD_NONE, true},
        {"Space: portal", SDLK_SPACE, KMOD_NONE, true},
        {"F1: controls", SDLK_F1, KMOD_NONE, true},
        {"F2: settings", SDLK_F2, KMOD_NONE, true},
        {"F11: full screen", SDLK_F11, KMOD_NONE, true},
        {"Alt+Enter: full screen", SDLK_RETURN, KMOD_LALT, true},
        {"the menus' arrows", SDLK_DOWN, KMOD_NONE, true},
        {"the menus' Enter", SDLK_RETURN, KMOD_NONE, true},
        {"an unbound letter", SDLK_z, KMOD_NONE, false},
        {"P: the page's screenshot", SDLK_p, KMOD_NONE, true},
    };
    Game game;
    // The page's own key for a screenshot: the desktop's F12 and Print Screen are the browser's.
    game.settings.keys.of(KeyAction::screenshot) = {KeyChord{SDLK_p}, KeyChord{}};
    for (const KeyCase& c : cases) {
        EXPECT_EQ(gameTakesKey(game, keysym(c.key, c.mod)), c.taken) << c.name;
    }
}

// Rebound, the old key goes back to the browser and the new one is the game's; the bindings
// page waiting for a key takes any key, so F5 can be bound, but not a Ctrl combination.
TEST(BrowserKeys, TheKeysFollowTheBindings)
{
    Game game;
    game.settings.keys.of(KeyAction::inventory) = {KeyChord{SDLK_F5}, KeyChord{}};
    EXPECT_TRUE(gameTakesKey(game, keysym(SDLK_F5, KMOD_NONE)));
    EXPECT_FALSE(gameTakesKey(game, keysym(SDLK_TAB, KMOD_NONE)));
    EXPECT_FALSE(gameTakesKey(game, keysym(SDLK_i, KMOD_NONE)));

    Game waiting;
    waiting.bindingsPage.open = true;
    waiting.bindingsPage.capturingAction = 0;
    EXPECT_TRUE(gameTakesKey(waiting, keysym(SDLK_F5, KMOD_NONE)));
    EXPECT_FALSE(gameTakesKey(waiting, keysym(SDLK_r, KMOD_LCTRL)));
}

TEST(BrowserKeys, ThePageHelpLineNamesTheKeysAsBoundInTheGamesLanguage)
{
    KeyBindings keys;
    EXPECT_EQ(pageHelpLine(keys, Language::english), "Click\twalk\nSpace\tportal\nTab or I\tinventory\nEsc\tpause, save\n"
                                                     "F1\tcontrols\nF2\tsettings\nM\tsound\n");
    keys.of(KeyAction::inventory) = {KeyChord{SDLK_b}, KeyChord{SDLK_TAB, true}};
    keys.of(KeyAction::space) = {KeyChord{SDLK_e}, KeyChord{}};
    EXPECT_EQ(pageHelpLine(keys, Language::english), "Click\twalk\nE\tportal\nB or Alt+Tab\tinventory\nEsc\tpause, save\n"
                                                     "F1\tcontrols\nF2\tsettings\nM\tsound\n");
    // Russian in UTF-8 for the page, the keys as the game's Russian names them.
    EXPECT_EQ(pageHelpLine(KeyBindings{}, Language::russian),
              "Щелчок\tидти\nПробел\tпортал\nTab или I\tинвентарь\nEsc\tпауза, сохранить\n"
                       "F1\tуправление\nF2\tнастройки\nM\tзвук\n");
    EXPECT_EQ(pageTouchHelpLine(Language::russian),
              "Касание\tидти\nСлева вверху\tпауза, сохранить\nСлева внизу\tинвентарь\n"
                       "Справа внизу или герой\tпортал\nСправа вверху\tуправление\n");
    EXPECT_EQ(pageTouchHelpLine(Language::english), "Tap\twalk\nTop left\tpause, save\nBottom left\tinventory\n"
                                                    "Bottom right or the hero\tportal\nTop right\tcontrols\n");
}
