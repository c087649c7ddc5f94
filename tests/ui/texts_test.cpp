// The texts table: Russian as the game always wrote it, English on the same single-byte path,
// and every byte of both drawable by the game's font.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/text_label.h"
#include "ui/texts.h"

namespace {

// Every text of a language. Adding a text to the table makes the size check fail until the
// text is listed here too, so no text escapes the checks below.
static_assert(sizeof(Texts) == 3 * sizeof(const char*), "list the new text in everyText");
std::vector<std::string> everyText(Language language)
{
    const Texts& t = textsFor(language);
    return {t.hitPointsPrefix, t.mapPrefix, t.warpPrompt};
}

}  // namespace

TEST(Texts, RussianEntriesAreTheBytesTheGameAlwaysDrew)
{
    const Texts& russian = textsFor(Language::russian);
    EXPECT_EQ(std::string(russian.hitPointsPrefix), "HP: ");
    EXPECT_EQ(std::string(russian.mapPrefix), "\xCA\xE0\xF0\xF2\xE0: ");  // "Карта: "
    EXPECT_EQ(std::string(russian.warpPrompt),
              "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB");  // "Нажмите пробел"
}

TEST(Texts, EnglishIsPlainAscii)
{
    // A byte from 0x80 up would reach the font as a cp1251 letter and show as Cyrillic.
    for (const std::string& text : everyText(Language::english)) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(text.empty());
        for (const char c : text) {
            EXPECT_LT(static_cast<unsigned char>(c), 0x80);
        }
    }
    EXPECT_NE(everyText(Language::english), everyText(Language::russian));
}

TEST(Texts, TheFontHasAGlyphForEveryByteOfEveryText)
{
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont((std::string(QUENDRATH_SOURCE_DIR) + "/" + gameFontPath).c_str(), gameFontSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const Language language : {Language::russian, Language::english}) {
        for (const std::string& text : everyText(language)) {
            SCOPED_TRACE(text);
            for (const char c : text) {
                // The Latin-1 call hands the font byte b as code point b.
                EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<unsigned char>(c))) << int(static_cast<unsigned char>(c));
            }
        }
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST(Texts, LanguageCodes)
{
    const std::pair<const char*, std::optional<Language>> cases[] = {
        {"ru", Language::russian}, {"en", Language::english}, {"", std::nullopt},
        {"RU", std::nullopt},      {"english", std::nullopt}, {"en ", std::nullopt},
        {"e", std::nullopt},
    };
    for (const auto& [code, language] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(languageFromCode(code), language);
    }
    for (const Language language : {Language::russian, Language::english}) {
        EXPECT_EQ(languageFromCode(languageCode(language)), language);
    }
}

TEST(Texts, WordedPicturesOfALanguageLiveInItsOwnFolder)
{
    EXPECT_EQ(wordedPicturePath(Language::russian, "inv.png"), "data/img/inv.png");
    EXPECT_EQ(wordedPicturePath(Language::english, "inv.png"), "data/img/en/inv.png");
}
