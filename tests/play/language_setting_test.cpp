// The language chosen in settings.ini or on the command line, as the running game shows it.
#include <SDL_image.h>

#include "play/language_step.h"
#include "support/settings_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the game in its menu with a settings file, a system language and a command line language
// set per test, then checks which language the player sees and what the file holds afterwards.
// Each test puts its languages in place first and calls startInMenu last, since the start picks
// the language. newGameShows then judges the result from the drawn pixels, not from the setting
// alone. The command line outranks the file and the file outranks the system; only a change made
// in the running game reaches the file, within the next frame.
class LanguageSetting : public GameWithSettingsFile {
protected:

    // Whether the window shows the New game picture of this language where the button stands.
    bool newGameShows(Language language)
    {
        const Sprite& button = game->menu.newGameButton.normal;
        SDL_Surface* loaded = IMG_Load(wordedPicturePath(language, "button_ng_n.png").c_str());
        if (loaded == nullptr) {
            return false;
        }
        // Both sides of the comparison need the same byte order, R, G, B, A, whatever format the
        // file was loaded in.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::vector<Uint8> shown(static_cast<size_t>(picture->w * picture->h * 4));
        const SDL_Rect where{button.x, button.y, picture->w, picture->h};
        SDL_RenderReadPixels(gRenderer, &where, SDL_PIXELFORMAT_RGBA32, shown.data(), picture->w * 4);
        // The two pictures may differ in size, so a wrong size already settles the answer and the
        // loops are skipped.
        bool same = button.w == picture->w && button.h == picture->h;
        for (int y = 0; y < picture->h && same; ++y) {
            // Rows of a surface may be padded, so they are stepped by pitch; the pixels read back
            // are packed at width * 4 bytes. With a width of 100, pixel (3, 2) starts at byte (2 *
            // 100 + 3) * 4 = 812 there.
            const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
            for (int x = 0; x < picture->w; ++x) {
                const Uint8* p = row + 4 * x;
                const Uint8* s = &shown[static_cast<size_t>((y * picture->w + x) * 4)];
                // Only fully opaque pixels count: elsewhere the window shows the background
                // blended in, which the picture alone can't predict.
                if (p[3] == 255 && (p[0] != s[0] || p[1] != s[1] || p[2] != s[2])) {
                    same = false;
                    break;
                }
            }
        }
        SDL_FreeSurface(picture);
        return same;
    }

    void startInMenu()
    {
        startGame();
        // newGameShows compares with the button's normal picture, so the pointer is parked near
        // the corner before the frame is drawn.
        moveMouse(5, 5);
        frame();
    }
};

}  // namespace

TEST_F(LanguageSetting, FirstStartWithoutAFileIsRussianAndWritesNothing)
{
    startInMenu();
    EXPECT_EQ(game->settings.language, Language::russian);
    EXPECT_TRUE(newGameShows(Language::russian));
    // Shows that the comparison tells the two languages apart and does not match just anything.
    EXPECT_FALSE(newGameShows(Language::english));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(LanguageSetting, TheFilesLanguageIsShownFromTheFirstFrame)
{
    writeFile("language = en\n");
    startInMenu();
    EXPECT_EQ(game->settings.language, Language::english);
    EXPECT_TRUE(newGameShows(Language::english));
    EXPECT_EQ(game->hud.language, Language::english);
    // The hint loads on the first frame, in the language of the file too.
    TextLabel hint;
    // The same text rendered afresh gives the width to expect; this label's texture is released by
    // hand below.
    hint.setText(textsFor(Language::english).helpHint);
    EXPECT_EQ(game->help.hint.sprite.w, hint.sprite.w);
    SDL_DestroyTexture(hint.sprite.texture);
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
    EXPECT_EQ(readFile(), "language = en\n") << "nothing changed, nothing is written";
}

TEST_F(LanguageSetting, ABadValueWarnsOnceAndStartsInRussian)
{
    writeFile("language = fr\n");
    // Capturing begins before the start, which prints the warning. Comparing the whole output also
    // proves that it comes once and alone.
    testing::internal::CaptureStderr();
    startInMenu();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warnings, "quendrath: warning: " + file().string() +
                            ": language: \"fr\" is not ru or en, the default is used\n");
    EXPECT_TRUE(newGameShows(Language::russian));
}

TEST_F(LanguageSetting, TheCommandLinesLanguageIsForThisRunOnlyUntilThePlayerPicksOne)
{
    writeFile("language = ru\n");
    game->settingsFile.languageForThisRun = Language::english;
    startInMenu();
    EXPECT_TRUE(newGameShows(Language::english));
    // Another change is written with the file's own language.
    game->settings.musicVolume = 7;
    frame();
    // The window shows English, yet the file keeps ru: a language for this run must not leak into
    // a write caused by another setting.
    EXPECT_NE(readFile().find("language = ru\n"), std::string::npos) << readFile();
    EXPECT_NE(readFile().find("music_volume = 7\n"), std::string::npos) << readFile();
    // The player picking a language in the game makes it theirs.
    applyLanguage(*game, Language::russian);
    // The game already runs in English, so Russian is applied for a frame first, which makes the
    // English after it a real change.
    frame();
    applyLanguage(*game, Language::english);
    frame();
    EXPECT_NE(readFile().find("language = en\n"), std::string::npos) << readFile();
}

// Russian is also what the game falls back to, so this shows that naming it explicitly still
// counts as a choice.
TEST_F(LanguageSetting, RussianOnTheCommandLineOverridesAnEnglishFile)
{
    writeFile("language = en\n");
    game->settingsFile.languageForThisRun = Language::russian;
    startInMenu();
    EXPECT_TRUE(newGameShows(Language::russian));
    EXPECT_EQ(game->hud.language, Language::russian);
}

TEST_F(LanguageSetting, PickingALanguageKeepsItForTheNextRun)
{
    startInMenu();
    applyLanguage(*game, Language::english);
    frame();
    EXPECT_NE(readFile().find("language = en\n"), std::string::npos) << readFile();
}

// The fixture pins the system's language to Russian; a player whose system speaks English:
TEST_F(LanguageSetting, WithoutAFileTheSystemsLanguageIsShownAndNothingIsWritten)
{
    game->settingsFile.systemLanguage = Language::english;
    startInMenu();
    EXPECT_EQ(game->settings.language, Language::english);
    EXPECT_TRUE(newGameShows(Language::english));
    EXPECT_EQ(game->hud.language, Language::english);
    // A language taken from the system is not the player's pick, so it creates no file.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(LanguageSetting, TheFilesLanguageWinsOverTheSystems)
{
    writeFile("language = ru\n");
    game->settingsFile.systemLanguage = Language::english;
    startInMenu();
    EXPECT_TRUE(newGameShows(Language::russian));
}

TEST_F(LanguageSetting, AFileWithoutALanguageSpeaksTheSystemsThroughAnotherChange)
{
    writeFile("music_volume = 20\n");
    game->settingsFile.systemLanguage = Language::english;
    startInMenu();
    EXPECT_TRUE(newGameShows(Language::english));
    // The write merges this copy's change with the file, which still names no language: the
    // game goes on in English.
    game->settings.musicVolume = 7;
    frame();
    EXPECT_NE(readFile().find("music_volume = 7\n"), std::string::npos) << readFile();
    EXPECT_EQ(game->settings.language, Language::english);
    EXPECT_TRUE(newGameShows(Language::english));
}
