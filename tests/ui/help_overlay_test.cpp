// The controls overlay: F1 opens it in the menu and in play, F1 or Esc closes it, the world is
// frozen under it as under the inventory, and nothing under it takes a press.
#include <filesystem>
#include <fstream>

#include "support/game_fixture.h"
#include "ui/picture_probe.h"

namespace {

class HelpFrames : public GameFixture {
protected:
    bool helpShown()
    {
        const Sprite& panel = game->help.panel;
        return pictureShows(panel, "data/img/ui/help_panel.png",
                            {{20, panel.h / 2}, {panel.w - 20, 30}, {panel.w / 2, panel.h - 12}, {4, 4}});
    }
    bool hintShown()
    {
        const Sprite& plate = game->help.hintPlate;
        return pictureShows(plate, "data/img/ui/hint_plate.png", {{4, 4}, {plate.w - 5, plate.h / 2}, {6, plate.h - 5}});
    }
};

TEST_F(HelpFrames, F1OrEscClosesWhatF1Opened)
{
    struct Case {
        const char* name;
        bool inPlay;
        SDL_Keycode closer;
    };
    for (const Case& c : {Case{"menu, F1", false, SDLK_F1}, Case{"menu, Esc", false, SDLK_ESCAPE},
                          Case{"play, F1", true, SDLK_F1}, Case{"play, Esc", true, SDLK_ESCAPE}}) {
        SCOPED_TRACE(c.name);
        startGame();
        frame();
        if (c.inPlay) {
            startNewGame();
            frame();
        }
        EXPECT_FALSE(helpShown());
        keyDown(SDLK_F1);
        frame();
        EXPECT_TRUE(game->state.helpOpen);
        EXPECT_TRUE(helpShown());
        keyDown(c.closer);
        frame();
        EXPECT_FALSE(game->state.helpOpen);
        EXPECT_FALSE(game->state.paused) << "the Esc that closes the help does not pause";
        EXPECT_FALSE(helpShown());
        TearDown();
        SetUp();
    }
}

TEST_F(HelpFrames, InPlayTheWorldIsFrozenAndAPressUnderTheHelpIsLost)
{
    startGame();
    startNewGame();
    frame();
    // Start a walk, then open the help while the hero is under way.
    const int startX = game->hero.centreX();
    clickFrameByFrame(startX + 5 * 32, game->hero.centreY());
    frame(3);
    ASSERT_NE(game->hero.facing, facingIdle);
    keyDown(SDLK_F1);
    frame();
    const int heroX = game->hero.centreX();
    const int elfX = game->elfA.x;
    const int elfY = game->elfA.y;
    const int hitPoints = game->hero.hitPoints;
    // A click and play keys under the help: no new route, no inventory, no route overlay.
    const std::string route = game->route;
    clickFrameByFrame(50, 50);
    keyDown(SDLK_TAB);
    keyDown(SDLK_t);
    frame(30);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_EQ(game->elfA.x, elfX);
    EXPECT_EQ(game->elfA.y, elfY);
    EXPECT_EQ(game->hero.hitPoints, hitPoints);
    EXPECT_FALSE(game->state.inventoryOpen);
    EXPECT_FALSE(game->state.routeOverlay);
    EXPECT_EQ(game->route, route);
    // A press made under the help and still held when it closes is spent: the walk goes on
    // where it stopped, toward where it was going.
    moveMouse(50, 50);
    pressMouse();
    frame(2);
    keyDown(SDLK_F1);
    frame(5);
    releaseMouse();
    frame();
    EXPECT_NE(game->hero.centreX(), heroX);
    EXPECT_EQ(game->route, route) << "the press made under the help asked for a route";
}

TEST_F(HelpFrames, UnderTheHelpTheMenuButtonsAndTheGearCannotBePressed)
{
    startGame();
    frame();
    keyDown(SDLK_F1);
    frame();
    const Button& newGame = game->menu.newGameButton;
    clickFrameByFrame(newGame.normal.x + 3, newGame.normal.y + 3);
    clickFrameByFrame(gearX + 3, gearY + 3);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->state.settingsOpen);
    keyDown(SDLK_F2);
    frame();
    EXPECT_FALSE(game->state.settingsOpen) << "F2 under the help";
}

TEST_F(HelpFrames, TheMenuShowsTheHintAndPlayDoesNot)
{
    startGame();
    frame();
    EXPECT_TRUE(hintShown());
    startNewGame();
    frame();
    EXPECT_FALSE(hintShown());
}

TEST_F(HelpFrames, F1DoesNothingOnTheGameOverScreen)
{
    startGame();
    startNewGame();
    frame();
    game->hero.hitPoints = 0;
    frame();
    ASSERT_TRUE(game->state.gameOver());
    keyDown(SDLK_F1);
    frame();
    EXPECT_FALSE(helpShown());
}

// The default keys, written from the bindings, read as the overlay's fixed texts write them:
// with default settings its labels, and so its pixels, are those texts'.
TEST(HelpKeys, TheDefaultKeysReadAsTheOverlaysOwnTexts)
{
    const KeyBindings defaults;
    for (const Language language : {Language::russian, Language::english}) {
        SCOPED_TRACE(languageCode(language));
        const Texts& texts = textsFor(language);
        for (const HelpLine& line : texts.helpLines) {
            EXPECT_EQ(helpLineKeys(line, texts, defaults), line.keys);
        }
    }
    EXPECT_EQ(helpFooterText(textsFor(Language::russian), defaults),
              "F1 \xE8\xEB\xE8 Esc: \xE7\xE0\xEA\xF0\xFB\xF2\xFC");  // F1 или Esc: закрыть
    EXPECT_EQ(helpFooterText(textsFor(Language::english), defaults), "F1 or Esc: close");
}

TEST(HelpKeys, ALineShowsItsActionsKeysAsTheyAreBound)
{
    struct Case {
        const char* name;
        Language language;
        KeyAction action;
        int place;
        KeyChord chord;
        KeyAction shownFor;  // the line to read
        const char* lineKeys;
        const char* footer;
    };
    const char* ruClose = ": \xE7\xE0\xEA\xF0\xFB\xF2\xFC";
    const std::string ruOr = " \xE8\xEB\xE8 ";
    const std::vector<Case> cases = {
        {"a first key", Language::russian, KeyAction::inventory, 0, KeyChord{SDLK_k}, KeyAction::inventory,
         "K \xE8\xEB\xE8 I", nullptr},
        {"a second key where there was none", Language::english, KeyAction::routeOverlay, 1, KeyChord{SDLK_r},
         KeyAction::routeOverlay, "T or R", nullptr},
        {"an Alt chord", Language::english, KeyAction::fullscreen, 0, KeyChord{SDLK_f, true}, KeyAction::fullscreen,
         "Alt+F or Alt+Enter", nullptr},
        {"Space's two lines", Language::english, KeyAction::space, 0, KeyChord{SDLK_z}, KeyAction::space, "Z",
         nullptr},
        {"Space's name moves with it", Language::russian, KeyAction::mute, 0, KeyChord{SDLK_SPACE}, KeyAction::mute,
         "\xCF\xF0\xEE\xE1\xE5\xEB", nullptr},
        {"the swapped key's old action", Language::english, KeyAction::inventory, 0, KeyChord{SDLK_ESCAPE},
         KeyAction::pause, "Tab", "F1 or Tab: close"},
        {"the help's own key, in the footer too", Language::russian, KeyAction::help, 0, KeyChord{SDLK_h},
         KeyAction::help, "H", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyBindings bindings;
        ASSERT_EQ(bindKey(bindings, c.action, c.place, c.chord), BindResult::bound);
        const Texts& texts = textsFor(c.language);
        int lines = 0;
        for (const HelpLine& line : texts.helpLines) {
            if (line.boundTo == c.shownFor) {
                EXPECT_EQ(helpLineKeys(line, texts, bindings), c.lineKeys);
                ++lines;
            }
        }
        EXPECT_EQ(lines, c.shownFor == KeyAction::space ? 2 : 1);
        if (c.footer != nullptr) {
            EXPECT_EQ(helpFooterText(texts, bindings), c.footer);
        }
    }
    // The help's own key and the pause's go into the footer.
    KeyBindings bindings;
    bindKey(bindings, KeyAction::help, 0, KeyChord{SDLK_h});
    bindKey(bindings, KeyAction::pause, 0, KeyChord{SDLK_p});
    EXPECT_EQ(helpFooterText(textsFor(Language::russian), bindings), "H" + ruOr + "P" + ruClose);
}

// Through the real start-up and frames: keys kept in settings.ini, and a key bound while the game
// runs, show in the overlay as it is drawn, and the keys it names work.
TEST_F(HelpFrames, TheOverlayShowsTheKeysAsTheyAreBound)
{
    const std::filesystem::path file = configHome / "quendrath" / "settings.ini";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "[keys]\nkey_inventory = K\nkey_inventory_2 = J\nkey_help = H\n";
    startGame();
    frame();
    // What a label of these words looks like on the overlay's panel, at the label's place. The
    // comparison draws over the window, so each check reads a frame of its own.
    const auto expectShown = [&](const TextLabel& label, const std::string& text) {
        frame();
        EXPECT_EQ(label.renderedText, text);
        const SDL_Rect place{label.sprite.x, label.sprite.y, label.sprite.w, label.sprite.h};
        const std::vector<SDL_Color> shown = pixels(place);
        TextLabel alone;
        alone.sprite.x = label.sprite.x;
        alone.sprite.y = label.sprite.y;
        alone.setText(text);
        SDL_RenderClear(gRenderer);
        game->help.panel.draw();
        alone.draw();
        const std::vector<SDL_Color> wanted = pixels(place);
        SDL_DestroyTexture(alone.sprite.texture);
        ASSERT_EQ(shown.size(), wanted.size());
        EXPECT_EQ(alone.sprite.w, label.sprite.w);
        bool same = true;
        for (size_t n = 0; n < shown.size(); ++n) {
            same = same && shown[n].r == wanted[n].r && shown[n].g == wanted[n].g && shown[n].b == wanted[n].b;
        }
        EXPECT_TRUE(same) << text << " is not what the window shows there";
    };
    const auto lineOf = [&](KeyAction action) -> const TextLabel& {
        const auto& lines = textsFor(Language::russian).helpLines;
        for (size_t n = 0; n < lines.size(); ++n) {
            if (lines[n].boundTo == action) {
                return game->help.keys[n];
            }
        }
        ADD_FAILURE() << "no line for the action";
        return game->help.keys.front();
    };
    keyDown(SDLK_F1);
    frame();
    EXPECT_FALSE(game->state.helpOpen) << "F1 was bound away";
    keyDown(SDLK_h);
    frame();
    ASSERT_TRUE(game->state.helpOpen);
    ASSERT_TRUE(helpShown());
    expectShown(lineOf(KeyAction::inventory), "K \xE8\xEB\xE8 J");  // K или J
    expectShown(lineOf(KeyAction::help), "H");
    expectShown(game->help.footer, "H \xE8\xEB\xE8 Esc: \xE7\xE0\xEA\xF0\xFB\xF2\xFC");
    keyDown(SDLK_h);
    frame();
    ASSERT_FALSE(game->state.helpOpen);

    // Bound as the bindings page binds, with the overlay closed: it shows at the next opening.
    ASSERT_EQ(bindKey(game->settings.keys, KeyAction::pause, 0, KeyChord{SDLK_p}), BindResult::bound);
    frame();
    keyDown(SDLK_h);
    frame();
    ASSERT_TRUE(game->state.helpOpen);
    expectShown(lineOf(KeyAction::pause), "P");
    expectShown(game->help.footer, "H \xE8\xEB\xE8 P: \xE7\xE0\xEA\xF0\xFB\xF2\xFC");
    keyDown(SDLK_p);  // as the footer says
    frame();
    EXPECT_FALSE(game->state.helpOpen);
}

}  // namespace
