// Paths are drawn as UTF-8 through the game's font: a Cyrillic folder shows its letters, the
// same ones the game's cp1251 texts draw, and a Latin-1 letter (the ë of a Windows user Zoë)
// shows as itself, not as the Cyrillic letter its byte means in cp1251.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "gfx/text_label.h"
#include "platform/file_edge.h"
#include "support/game_fixture.h"
#include "ui/texts.h"

namespace {

// "Игры" in UTF-8 and in cp1251.
const char* const gamesUtf8 = "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B";
const char* const gamesCp1251 = "\xC8\xE3\xF0\xFB";

std::vector<Uint32> drawnPixels(TextLabel& label)
{
    label.sprite.x = 4;
    label.sprite.y = 4;
    const SDL_Rect area{label.sprite.x, label.sprite.y, label.sprite.w, label.sprite.h};
    SDL_SetRenderDrawColor(gRenderer, 200, 180, 160, 255);
    SDL_RenderClear(gRenderer);
    label.draw();
    std::vector<Uint32> pixels(static_cast<size_t>(area.w * area.h));
    SDL_RenderReadPixels(gRenderer, &area, SDL_PIXELFORMAT_RGBA8888, pixels.data(), area.w * 4);
    return pixels;
}

}  // namespace

TEST(TextEncoding, TheGamesCp1251TextsBecomeUtf8)
{
    EXPECT_EQ(utf8FromCp1251(gamesCp1251), gamesUtf8);
    EXPECT_EQ(utf8FromCp1251("HP: 10/10"), "HP: 10/10");
    EXPECT_EQ(utf8FromCp1251("\xA8\xB8\xAB\xB9"), "\xD0\x81\xD1\x91\xC2\xAB\xE2\x84\x96");  // Ё ё « №
    EXPECT_EQ(utf8FromCp1251("\x98"), "?");  // undefined in cp1251
    EXPECT_EQ(utf8FromCp1251(textsFor(Language::russian).savesFolder).find('?'), std::string::npos);
}

TEST(TextEncoding, UtfEightReachesTheFontsOwnCodePoints)
{
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"ASCII", "~/games/data/save", "~/games/data/save"},
        {"Cyrillic keeps its code points", gamesUtf8, gamesUtf8},
        {"a Latin-1 letter moves to its private home", "Zo\xC3\xAB", "Zo\xEE\x83\xAB"},  // U+E0EB
        {"a control character", "a\tb\x1B[2J", "a?b?[2J"},
        {"a C1 control", "a\xC2\x9B" "b", "a?b"},
        {"a stray continuation byte", "a\x80z", "a?z"},
        {"a sequence cut short", "a\xD0", "a?"},
        {"an overlong slash", "a\xC0\xAF", "a??"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"a cp1251 byte in a path", "\xC8\xE3\xF0\xFB", "????"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ForGameFont(c.in), c.out) << c.name;
    }
    // A character the font lacks is a '?' too, not its missing-glyph box.
    EXPECT_EQ(utf8ForGameFont("\xE6\xB8\xB8", [](unsigned) { return false; }), "?");
}

class Utf8Labels : public GameFixture {};

TEST_F(Utf8Labels, DrawCyrillicAsTheGamesTextsDoAndLatinLettersAsThemselves)
{
    startGame();
    TextLabel utf8;
    TextLabel cp1251;
    utf8.setText(gamesUtf8, TextCoding::utf8);
    cp1251.setText(gamesCp1251);
    ASSERT_GT(utf8.sprite.w, 0);
    EXPECT_EQ(utf8.sprite.w, cp1251.sprite.w);
    EXPECT_EQ(utf8.sprite.h, cp1251.sprite.h);
    EXPECT_EQ(drawnPixels(utf8), drawnPixels(cp1251));
    TextLabel questions;
    questions.setText("????");
    EXPECT_NE(drawnPixels(utf8), drawnPixels(questions));

    // ë is not л, the letter its byte 0xEB means in cp1251.
    TextLabel zoe;
    TextLabel zol;
    zoe.setText("Zo\xC3\xAB", TextCoding::utf8);
    zol.setText("Zo\xEB");
    ASSERT_GT(zoe.sprite.w, 0);
    EXPECT_NE(drawnPixels(zoe), drawnPixels(zol));
}

class Utf8SaveFolder : public GameInOwnTree {};

TEST_F(Utf8SaveFolder, ACyrillicFolderIsShownInItsLetters)
{
    startGame();
    game->saveFolder = std::string("/home/player/") + gamesUtf8 + "/quendrath/data/save";
    frame();
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    const TextLabel& label = game->saveFolderLabel;
    EXPECT_NE(label.renderedText.find(gamesUtf8), std::string::npos) << label.renderedText;
    EXPECT_EQ(label.renderedText.find('?'), std::string::npos) << label.renderedText;
    EXPECT_EQ(label.renderedCoding, TextCoding::utf8);
    // The letters reach the picture: the same line with the folder's name as '?'s is narrower
    // or otherwise drawn.
    TextLabel shownAsQuestions;
    std::string questions = label.renderedText;
    questions.replace(questions.find(gamesUtf8), std::string(gamesUtf8).size(), "????");
    shownAsQuestions.setText(questions, TextCoding::utf8);
    TextLabel copy;
    copy.setText(label.renderedText, TextCoding::utf8);
    EXPECT_NE(drawnPixels(copy), drawnPixels(shownAsQuestions));
}

// A player whose folder is named in Cyrillic ("Игры"): on Windows the user's %APPDATA% lies
// under it, elsewhere the game is started from inside it. The settings panel's line under it
// is, pixel for pixel, the label the game's font makes of the right UTF-8 text on its plate.
TEST_F(Utf8SaveFolder, AUsersCyrillicFolderIsDrawnInThePanelAsTheRightText)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::canonical(tree->root());
    const fs::path games = home / pathFromText(gamesUtf8);
    fs::create_directory(games);
    // "Сохранения: " in UTF-8, written out here rather than turned by the game's own call.
    const std::string prefix = "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F: ";
#ifdef _WIN32
    setenv("APPDATA", textFromPath(games).c_str(), 1);
    const std::string expected = prefix + textFromPath(games) + "\\Quendrath";
#else
    fs::create_directory_symlink(tree->data(), games / "data");
    fs::current_path(games);
    const char* const playersHome = std::getenv("HOME");
    const std::optional<std::string> keptHome =
        playersHome != nullptr ? std::optional<std::string>(playersHome) : std::nullopt;
    setenv("HOME", textFromPath(home).c_str(), 1);
    const std::string expected = prefix + "~/" + gamesUtf8 + "/data/save";
#endif
    startGame();
    frame();
    keyDown(SDLK_F2);
    frame();
#ifndef _WIN32
    if (keptHome) {
        setenv("HOME", keptHome->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
#endif
    ASSERT_TRUE(game->state.settingsOpen);
    const Sprite shown = game->saveFolderLabel.sprite;
    ASSERT_GT(shown.w, 0);
    const SDL_Rect area{shown.x, shown.y, shown.w, shown.h};
    const std::vector<SDL_Color> onScreen = pixels(area);

    // The right text through the font, on the plate's colour, where the line stands.
    TextLabel right;
    right.setText(expected, TextCoding::utf8);
    ASSERT_EQ(right.sprite.w, shown.w) << game->saveFolderLabel.renderedText;
    ASSERT_EQ(right.sprite.h, shown.h);
    const SDL_Color plate = pixel(shown.x - 4, shown.y);
    SDL_SetRenderDrawColor(gRenderer, plate.r, plate.g, plate.b, 255);
    SDL_RenderFillRect(gRenderer, &area);
    right.sprite.x = shown.x;
    right.sprite.y = shown.y;
    right.draw();
    const std::vector<SDL_Color> drawn = pixels(area);
    int differing = 0;
    for (size_t n = 0; n < drawn.size(); ++n) {
        differing += drawn[n].r != onScreen[n].r || drawn[n].g != onScreen[n].g || drawn[n].b != onScreen[n].b;
    }
    EXPECT_EQ(differing, 0) << "of " << drawn.size() << " pixels of the line " << game->saveFolderLabel.renderedText;
}
