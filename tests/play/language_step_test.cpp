// Switching the language while the game runs: the worded pictures and the labels change at
// once, in the places the Russian ones stood, and switching back gives the Russian frame again.
#include <SDL_image.h>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live bytes; g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/language_step.h"
#include "play/panels_load_step.h"
#include "play/play_pictures.h"
#include "support/game_fixture.h"
#include "ui/pause_menu.h"

namespace {

// The window's pixels in a rectangle, as RGBA bytes.
std::vector<Uint8> windowPixels(const SDL_Rect& r)
{
    std::vector<Uint8> pixels(static_cast<size_t>(r.w * r.h * 4));
    SDL_RenderReadPixels(gRenderer, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.w * 4);
    return pixels;
}

// How many opaque pixels of a picture file, drawn with its corner at (x, y), the window shows
// in another colour. Rows from `fromRow` to `toRow` of the picture are compared.
int pixelsUnlikePicture(const std::string& path, int x, int y, int fromRow = 0, int toRow = -1)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << path;
    if (loaded == nullptr) {
        return -1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (toRow < 0) {
        toRow = picture->h;
    }
    const std::vector<Uint8> shown = windowPixels(SDL_Rect{x, y + fromRow, picture->w, toRow - fromRow});
    int unlike = 0;
    for (int row = fromRow; row < toRow; ++row) {
        const auto* file = static_cast<const Uint8*>(picture->pixels) + row * picture->pitch;
        for (int column = 0; column < picture->w; ++column) {
            const Uint8* p = file + 4 * column;
            const Uint8* s = &shown[static_cast<size_t>(((row - fromRow) * picture->w + column) * 4)];
            if (p[3] == 255 && (p[0] != s[0] || p[1] != s[1] || p[2] != s[2])) {
                ++unlike;
            }
        }
    }
    SDL_FreeSurface(picture);
    return unlike;
}

SDL_Rect rectOf(const Sprite& s)
{
    return SDL_Rect{s.x, s.y, s.w, s.h};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct ButtonCase {
    const char* name;
    Button MainMenu::*button;
    const char* fileName;
};

const ButtonCase menuButtons[] = {
    {"New game", &MainMenu::newGameButton, "button_ng_n.png"},
    {"Load", &MainMenu::loadButton, "button_load_n.png"},
    {"Exit", &MainMenu::exitButton, "button_exit_n.png"},
};

const ButtonCase pauseButtons[] = {
    {"Resume", &MainMenu::resumeButton, "button_resume_n.png"},
    {"Save", &MainMenu::saveButton, "button_save_n.png"},
    {"Exit", &MainMenu::exitButton, "button_exit_n.png"},
};

class LanguageFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startGame();
        moveMouse(5, 5);  // over no button: none is highlighted
    }

    // Each button shows the picture of this language, at the place it stood before.
    template <size_t N>
    void expectButtons(const ButtonCase (&buttons)[N], Language language, const SDL_Rect (&places)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            const Sprite& picture = (game->menu.*buttons[i].button).normal;
            SCOPED_TRACE(buttons[i].name);
            EXPECT_TRUE(sameRect(rectOf(picture), places[i]));
            EXPECT_EQ(pixelsUnlikePicture(wordedPicturePath(language, buttons[i].fileName), picture.x, picture.y), 0);
            const Language other = language == Language::english ? Language::russian : Language::english;
            EXPECT_GT(pixelsUnlikePicture(wordedPicturePath(other, buttons[i].fileName), picture.x, picture.y), 100);
        }
    }
};

}  // namespace

TEST_F(LanguageFrames, MenuButtonsChangeTheirWordsInPlaceAndChangeBack)
{
    writeSlot(1, "300 300 01 10 75 440 5 200 200 5 ");  // Load shows as it does with a save
    frame();
    SDL_Rect places[3];
    for (size_t i = 0; i < 3; ++i) {
        places[i] = rectOf((game->menu.*menuButtons[i].button).normal);
    }
    expectButtons(menuButtons, Language::russian, places);

    applyLanguage(*game, Language::english);
    frame();
    expectButtons(menuButtons, Language::english, places);

    applyLanguage(*game, Language::russian);
    frame();
    expectButtons(menuButtons, Language::russian, places);
}

TEST_F(LanguageFrames, PauseButtonsChangeWhereThePauseMenuPutThem)
{
    startNewGame();
    moveMouse(100, 500);
    keyDown(SDLK_ESCAPE);
    frame();
    ASSERT_TRUE(game->state.paused);
    const SDL_Rect places[3] = {rectOf(game->menu.resumeButton.normal), rectOf(game->menu.saveButton.normal),
                                rectOf(game->menu.exitButton.normal)};
    ASSERT_EQ(places[2].y, pauseExitButtonY);

    applyLanguage(*game, Language::english);
    frame();
    expectButtons(pauseButtons, Language::english, places);
    // A press where the English Exit stands still ends the game.
    click(places[2].x + 5, places[2].y + 5);
    frame();
    EXPECT_FALSE(game->state.running);
}

TEST_F(LanguageFrames, InventoryPanelShowsTheEnglishHeading)
{
    startNewGame();
    moveMouse(100, 500);
    keyDown(SDLK_TAB);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    const Sprite& panel = game->hud.inventoryPanel;
    const SDL_Rect place = rectOf(panel);
    // Rows above the cell grid, which is drawn over the panel from window row 300.
    const int aboveGrid = 300 - panel.y;
    EXPECT_EQ(pixelsUnlikePicture("data/img/inv.png", panel.x, panel.y, 0, aboveGrid), 0);

    applyLanguage(*game, Language::english);
    frame();
    EXPECT_TRUE(sameRect(rectOf(panel), place));
    EXPECT_EQ(pixelsUnlikePicture("data/img/en/inv.png", panel.x, panel.y, 0, aboveGrid), 0);
    EXPECT_GT(pixelsUnlikePicture("data/img/inv.png", panel.x, panel.y, 0, aboveGrid), 100);
}

TEST_F(LanguageFrames, GameOverVeilChangesItsWordsAndChangesBackByteForByte)
{
    startNewGame();
    game->hero.hitPoints = 0;
    frame(2);
    ASSERT_TRUE(game->state.gameOver());
    const SDL_Rect screen{0, 0, 800, 600};
    const std::vector<Uint8> russian = windowPixels(screen);

    applyLanguage(*game, Language::english);
    frame();
    const std::vector<Uint8> english = windowPixels(screen);
    EXPECT_NE(english, russian);
    // Only the words differ: the veil above the title is the same.
    const size_t aboveTitle = 800 * 190 * 4;
    EXPECT_TRUE(std::equal(english.begin(), english.begin() + aboveTitle, russian.begin()));

    applyLanguage(*game, Language::russian);
    frame();
    EXPECT_EQ(windowPixels(screen), russian);
}

TEST_F(LanguageFrames, HudLabelsAndWarpPromptSpeakTheLanguage)
{
    startNewGame();
    frame();
    const auto labelPixels = [&](const TextLabel& label) {
        SDL_RenderClear(gRenderer);
        label.draw();
        return windowPixels(rectOf(label.sprite));
    };
    const auto labelOf = [](const char* text) {
        TextLabel label;
        label.sprite.x = 680;
        label.sprite.y = 554;
        label.setText(text);
        return label;
    };
    TextLabel russianMap = labelOf("\xCA\xE0\xF0\xF2\xE0: 01");  // "Карта: 01"
    TextLabel englishMap = labelOf("Map: 01");
    TextLabel englishPrompt = labelOf("Press Space");

    EXPECT_EQ(labelPixels(game->hud.mapLabel), labelPixels(russianMap));
    applyLanguage(*game, Language::english);
    frame();
    EXPECT_TRUE(sameRect(rectOf(game->hud.mapLabel.sprite), rectOf(englishMap.sprite)));
    EXPECT_EQ(labelPixels(game->hud.mapLabel), labelPixels(englishMap));
    EXPECT_NE(labelPixels(englishMap), labelPixels(russianMap));
    EXPECT_EQ(game->warpPrompt.sprite.w, englishPrompt.sprite.w);
    EXPECT_EQ(game->warpPrompt.sprite.h, englishPrompt.sprite.h);
    game->warpPrompt.sprite.x = englishPrompt.sprite.x;
    game->warpPrompt.sprite.y = englishPrompt.sprite.y;
    EXPECT_EQ(labelPixels(game->warpPrompt), labelPixels(englishPrompt));

    SDL_DestroyTexture(russianMap.sprite.texture);
    SDL_DestroyTexture(englishMap.sprite.texture);
    SDL_DestroyTexture(englishPrompt.sprite.texture);
}

namespace {

// The pixels a text comes out as at this place, for comparing with a label of the game.
std::vector<Uint8> textPixels(const char* text, const Sprite& at)
{
    TextLabel label;
    label.sprite.x = at.x;
    label.sprite.y = at.y;
    label.setText(text);
    SDL_RenderClear(gRenderer);
    label.draw();
    std::vector<Uint8> pixels = windowPixels(rectOf(label.sprite));
    SDL_DestroyTexture(label.sprite.texture);
    return pixels;
}

std::vector<Uint8> labelPixels(const TextLabel& label)
{
    SDL_RenderClear(gRenderer);
    label.draw();
    return windowPixels(rectOf(label.sprite));
}

class LanguageRow : public LanguageFrames {
protected:
    // The help and play's pictures (the portal's prompt among them) follow the panel in the
    // frames after it, as a player's look at it takes longer than those.
    void openPanel()
    {
        frame();
        keyDown(SDLK_F2);
        frame();
        ASSERT_TRUE(game->state.settingsOpen);
        for (int n = 0; n < 40 && !(panelsMade(*game) && playPicturesMade(*game)); ++n) {
            frame();
        }
        ASSERT_TRUE(panelsMade(*game) && playPicturesMade(*game));
    }
    // Every label of the panel, the hint, the plate and the help reads in this language.
    void expectLabelsIn(Language language)
    {
        const Texts& t = textsFor(language);
        const SettingsPanel& panel = game->settingsPanel;
        const std::pair<const TextLabel*, const char*> labels[] = {
            {&panel.title, t.settingsTitle},
            {&panel.rowLabels[static_cast<int>(SettingsRow::language)], t.languageRow},
            {&panel.rowLabels[static_cast<int>(SettingsRow::silentInBackground)], t.silentRow},
            {&panel.languageValue, t.languageName},
            {&panel.footer2, t.settingsFooter2},
            {&game->help.hint, t.helpHint},
            {&game->help.title, t.helpTitle},
            {&game->help.actions.back(), t.helpLines.back().action},
            {&game->volumeIndicator.muted, t.mutedIndicator},
            {&game->warpPrompt, t.warpPrompt},
        };
        for (const auto& [label, text] : labels) {
            SCOPED_TRACE(text);
            EXPECT_EQ(labelPixels(*label), textPixels(text, label->sprite));
        }
    }
};

}  // namespace

TEST_F(LanguageRow, APressOnTheLanguageRowSwitchesTheGameAtOnceAndIsKept)
{
    openPanel();
    expectLabelsIn(Language::russian);
    const Sprite row = rowArea(game->settingsPanel, SettingsRow::language);
    const Sprite title = game->settingsPanel.title.sprite;

    clickFrameByFrame(row.x + 20, row.y + row.h / 2);
    EXPECT_EQ(game->settings.language, Language::english);
    EXPECT_TRUE(game->state.settingsOpen) << "the panel stays open for the next change";
    moveMouse(5, 5);
    frame();
    EXPECT_EQ(pixelsUnlikePicture("data/img/en/button_ng_n.png", game->menu.newGameButton.normal.x,
                                  game->menu.newGameButton.normal.y),
              0);
    // The title stays centred for its new width.
    const Sprite& englishTitle = game->settingsPanel.title.sprite;
    EXPECT_EQ(englishTitle.y, title.y);
    EXPECT_NEAR(englishTitle.x + englishTitle.w / 2, title.x + title.w / 2, 1);
    expectLabelsIn(Language::english);

    std::ifstream in(configHome / "quendrath" / "settings.ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("language = en\n"), std::string::npos) << text.str();
}

TEST_F(LanguageRow, TheKeysEntryStandsClearUnderThePanelTheLanguageRowMadeTaller)
{
    openPanel();
    const Sprite& panel = game->settingsPanel.panel;
    EXPECT_EQ(panel.w, panelWidth);
    EXPECT_EQ(panel.h, panelHeight);
    const Sprite entry = entryArea(game->bindingsPage);
    EXPECT_GE(entry.y, panel.y + panel.h);
    EXPECT_LE(entry.y + entry.h, 544);
    // A press on it opens the key bindings page.
    clickFrameByFrame(entry.x + entry.w / 2, entry.y + entry.h / 2);
    EXPECT_TRUE(game->bindingsPage.open);
}

TEST_F(LanguageRow, KeysReachTheLanguageRowAndFlipItEitherWay)
{
    openPanel();
    // Down past fullscreen, scaling, music, sound; right flips, left and Enter flip back.
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT}) {
        keyDown(key);
    }
    frame();
    EXPECT_EQ(game->settings.language, Language::english);
    frame();
    expectLabelsIn(Language::english);
    keyDown(SDLK_LEFT);
    frame();
    EXPECT_EQ(game->settings.language, Language::russian);
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_EQ(game->settings.language, Language::english);
    keyDown(SDLK_RETURN);
    frame();
    frame();
    EXPECT_EQ(game->settings.language, Language::russian);
    expectLabelsIn(Language::russian);
    // Nothing else changed on the way.
    Settings others = game->settings;
    EXPECT_EQ(others, Settings{});
}

TEST_F(LanguageRow, TheLanguageChangedInThePauseMenuKeepsItsButtonsInPlace)
{
    startNewGame();
    moveMouse(100, 500);
    keyDown(SDLK_ESCAPE);
    frame();
    ASSERT_TRUE(game->state.paused);
    const SDL_Rect places[3] = {rectOf(game->menu.resumeButton.normal), rectOf(game->menu.saveButton.normal),
                                rectOf(game->menu.exitButton.normal)};
    keyDown(SDLK_F2);
    frame();
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        keyDown(key);
    }
    frame();
    moveMouse(100, 500);
    frame();
    expectButtons(pauseButtons, Language::english, places);
    EXPECT_EQ(game->hud.language, Language::english);
}

#ifndef _WIN32  // glibc's mallinfo2 counts the heap; Windows has no such count
namespace {

// What the heap holds in live blocks now: the sanitizer's count where it owns the heap.
size_t liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

TEST_F(LanguageFrames, AHundredLanguageSwitchesHoldMemoryFlat)
{
    frame();
    // The panel open: each switch also lays out the key bindings page anew.
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    const auto switchLanguage = [&] {
        game->settings.language =
            game->settings.language == Language::russian ? Language::english : Language::russian;
        frame();
    };
    for (int n = 0; n < 10; ++n) {
        switchLanguage();
    }
    const size_t before = liveHeapBytes();
    for (int n = 0; n < 100; ++n) {
        switchLanguage();
    }
    const size_t after = liveHeapBytes();
    // One set of the page's pictures is about 1.2 MiB; a hundred kept would be 120 MiB.
    EXPECT_LT(after, before + 2 * 1024 * 1024) << "grew by " << (after - before) / 1024 << " KiB";
    EXPECT_EQ(game->bindingsPage.language, game->settings.language);
}
#endif
