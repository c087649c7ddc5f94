// Keys are named one way everywhere and in the screen's language, and every text that tells
// the player a key names the key as bound: the warp prompt (which also reads on every tile),
// the game-over hint, the main menu's hint, the settings panel's footer, the volume plate.
#include <sstream>

#include "play/play_pictures.h"
#include "support/game_fixture.h"
#include "play/language_step.h"
#include "play/slots_step.h"
#include "ui/key_names.h"

namespace {

const Language ru = Language::russian;
const Language en = Language::english;

}  // namespace

TEST(KeyNames, OneNamingInEachLanguage)
{
    struct Case {
        KeyChord chord;
        Language language;
        const char* shown;
    };
    const Case cases[] = {
        {KeyChord{SDLK_ESCAPE}, en, "Esc"},
        {KeyChord{SDLK_ESCAPE}, ru, "Esc"},
        {KeyChord{SDLK_RETURN, true}, en, "Alt+Enter"},
        {KeyChord{SDLK_RETURN, true}, ru, "Alt+Enter"},
        {KeyChord{SDLK_SPACE}, en, "Space"},
        {KeyChord{SDLK_SPACE}, ru, "\xCF\xF0\xEE\xE1\xE5\xEB"},  // Пробел
        {KeyChord{SDLK_UP}, ru, "\xC2\xE2\xE5\xF0\xF5"},         // Вверх
        {KeyChord{SDLK_UP}, en, "Up"},
        {KeyChord{SDLK_KP_5}, ru, "\xD6\xE8\xF4\xF0. 5"},        // Цифр. 5
        {KeyChord{SDLK_KP_5}, en, "Keypad 5"},
        {KeyChord{SDLK_TAB}, ru, "Tab"},
        {KeyChord{SDLK_e, true}, ru, "Alt+E"},
        {KeyChord{SDLK_F11}, en, "F11"},
        {KeyChord{}, en, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(shownKeyName(c.chord, c.language), c.shown);
    }
    // Inside a Russian sentence the Space bar is written as the game always wrote it.
    EXPECT_EQ(keyInSentence(KeyChord{SDLK_SPACE}, ru), "\xEF\xF0\xEE\xE1\xE5\xEB");  // пробел
    EXPECT_EQ(keyInSentence(KeyChord{SDLK_SPACE}, en), "Space");
}

TEST(KeyNames, TheDefaultKeysGiveTheFixedTexts)
{
    const KeyBindings defaults;
    for (const Language language : {ru, en}) {
        SCOPED_TRACE(languageCode(language));
        const Texts& texts = textsFor(language);
        EXPECT_EQ(warpPromptText(language, defaults), texts.warpPrompt);
        EXPECT_EQ(helpHintText(language, defaults), texts.helpHint);
        EXPECT_EQ(panelFooterText(language, defaults), texts.settingsFooter2);
        EXPECT_EQ(mutedIndicatorText(language, defaults), texts.mutedIndicator);
        EXPECT_EQ(slotsFooterText(language, defaults), texts.slotsFooter);
    }
    // The sentence of the game-over screen with Space.
    EXPECT_EQ(gameOverHintText(ru, defaults),
              "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF7\xE0\xF2\xFC "
              "\xE7\xE0\xED\xEE\xE2\xEE");  // Нажмите пробел, чтобы начать заново
    EXPECT_EQ(gameOverHintText(en, defaults), "Press Space to start again");
}

namespace {

class KeyNameFrames : public GameOnOwnMaps {
protected:
    // One base tile everywhere, the hero's cell a warp (to map 01 itself: nothing fires here).
    void writeField(int base)
    {
        std::ostringstream text;
        text << "25 17\n";
        for (int r = 0; r < 17; ++r) {
            for (int c = 0; c < 25; ++c) {
                text << base << " 0 " << (c == 9 && r == 9 ? 2 : 0) << ' ';
            }
        }
        tree->writeMap("01", text.str());
    }
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        writeField(1);
    }
    void rebind()
    {
        KeyBindings& keys = game->settings.keys;
        ASSERT_EQ(bindKey(keys, KeyAction::space, 0, KeyChord{SDLK_e}), BindResult::bound);
        ASSERT_EQ(bindKey(keys, KeyAction::pause, 0, KeyChord{SDLK_p}), BindResult::bound);
        ASSERT_EQ(bindKey(keys, KeyAction::help, 0, KeyChord{SDLK_h}), BindResult::bound);
        ASSERT_EQ(bindKey(keys, KeyAction::mute, 0, KeyChord{SDLK_SPACE}), BindResult::bound);
    }
    static int luminance(const SDL_Color& c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }
};

}  // namespace

TEST_F(KeyNameFrames, EveryTextThatTellsAKeyNamesItAsBoundInBothLanguages)
{
    struct Case {
        Language language;
        const char* prompt;
        const char* gameOver;
        const char* hint;
        const char* footer;
        const char* muted;
        const char* slotsFooter;
    };
    const Case cases[] = {
        {ru, "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 E", "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 E, \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF7\xE0\xF2\xFC \xE7\xE0\xED\xEE\xE2\xEE",
         "H: \xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5", "P \xE8\xEB\xE8 F2: \xE7\xE0\xEA\xF0\xFB\xF2\xFC",
         "\xC7\xE2\xF3\xEA \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED (\xCF\xF0\xEE\xE1\xE5\xEB)", "P: \xED\xE0\xE7\xE0\xE4"},
        {en, "Press E", "Press E to start again", "H: controls", "P or F2: close", "Sound off (Space)", "P: back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(languageCode(c.language));
        startPlaying();
        // The game-over hint is made with the game-over picture, ahead of the screen that shows it.
        makePlayPictures(*game);
        rebind();
        applyLanguage(*game, c.language);
        frame();
        EXPECT_EQ(game->warpPrompt.renderedText, c.prompt);
        EXPECT_EQ(game->gameOverHint.renderedText, c.gameOver);
        EXPECT_EQ(game->help.hint.renderedText, c.hint);
        EXPECT_EQ(game->settingsPanel.footer2.renderedText, c.footer);
        EXPECT_EQ(game->volumeIndicator.muted.renderedText, c.muted);
        // The slot list's footer, once the list has been opened.
        keyDown(SDLK_p);  // the pause key, as bound
        frame();
        ASSERT_TRUE(game->state.paused);
        const Button& save = game->menu.saveButton;
        click(save.normal.x + 10, save.normal.y + 10);
        frame();
        releaseMouse();
        frame();
        ASSERT_TRUE(game->state.slotListOpen);
        EXPECT_EQ(game->slotList.footer.renderedText, c.slotsFooter);
        keyDown(SDLK_p);
        frame();
        ASSERT_FALSE(game->state.slotListOpen) << "the bound pause key backs out of the list";
        keyDown(SDLK_p);
        frame();
        ASSERT_FALSE(game->state.paused);

        // The game-over hint is drawn as text under the title, centred.
        game->hero.hitPoints = 0;
        frame(2);
        ASSERT_TRUE(game->state.gameOver());
        const Sprite& hint = game->gameOverHint.sprite;
        EXPECT_EQ(hint.x, 400 - hint.w / 2);
        int light = 0;
        for (const SDL_Color& p : pixels(SDL_Rect{hint.x, hint.y, hint.w, hint.h})) {
            light += luminance(p) > 180 ? 1 : 0;
        }
        EXPECT_GT(light, 50) << "the hint's light letters show on the veil";
        TearDown();
        SetUp();
    }
}

// The list is drawn in the frame that opens it, before the overlays' step runs: its footer
// must name the bound key already when it opens, not one frame later.
TEST_F(KeyNameFrames, TheSlotListsFooterNamesTheBoundKeyFromItsFirstFrame)
{
    startPlaying();
    rebind();
    applyLanguage(*game, en);
    frame();
    openSlotList(*game, SlotListMode::save);
    EXPECT_EQ(game->slotList.footer.renderedText, "P: back");
}

// The prompt's black letters carry a light edge: around them, on any ground, the pixels are
// light, where without the edge the dark tiles would swallow them.
TEST_F(KeyNameFrames, TheWarpPromptReadsOnEveryTile)
{
    startGame();
    for (int base = 1; base <= 14; ++base) {
        SCOPED_TRACE(base);
        writeField(base);
        changeMap(game->world, "01");
        if (!game->state.playing()) {
            startNewGame();
        }
        game->hero.placeAt(9 * 32 + 16, 9 * 32 + 16);
        frame();
        const Sprite& prompt = game->warpPrompt.sprite;
        ASSERT_GT(prompt.w, 0);
        const SDL_Rect area{prompt.x - 1, prompt.y - 1, prompt.w + 2, prompt.h + 2};
        const std::vector<SDL_Color> shown = pixels(area);
        const auto at = [&](int x, int y) { return shown[static_cast<size_t>(y * area.w + x)]; };
        long ringLight = 0;
        int ring = 0, letters = 0;
        for (int y = 1; y < area.h - 1; ++y) {
            for (int x = 1; x < area.w - 1; ++x) {
                if (luminance(at(x, y)) < 20) {
                    letters += 1;
                    continue;
                }
                bool besideLetter = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        besideLetter = besideLetter || luminance(at(x + dx, y + dy)) < 20;
                    }
                }
                if (besideLetter) {
                    ringLight += luminance(at(x, y));
                    ring += 1;
                }
            }
        }
        ASSERT_GT(letters, 20);
        ASSERT_GT(ring, 0);
        EXPECT_GT(ringLight / ring, 150) << "the ground right around the letters is light";
    }
}
