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
// (The language at the end takes a pointer's room with its padding.)
static_assert(sizeof(Texts) == 84 * sizeof(const char*) + sizeof(std::span<const HelpLine>) + sizeof(const char*),
              "list the new text in everyText");
std::vector<std::string> everyText(Language language)
{
    const Texts& t = textsFor(language);
    std::vector<std::string> texts = {
        t.hitPointsPrefix, t.mapPrefix,       t.warpPrompt,      t.settingsTitle,   t.fullscreenRow,
        t.wholeScalingRow, t.musicRow,        t.soundRow,        t.languageRow,     t.silentRow,
        t.settingsFooter,  t.settingsFooter2, t.languageName,    t.helpHint,        t.musicIndicator,
        t.soundIndicator,  t.mutedIndicator,  t.helpTitle,       t.keysOr,          t.closeSuffix,
        t.savedNotice,     t.notSavedNotice,  t.pressKey,        t.toStartAgain,    t.helpHintSuffix,
        t.mutedPrefix,     t.difficultyRow,   t.difficultyNormal, t.difficultyGentle, t.settingsNotKeptNotice,
        t.loadTitle,       t.saveTitle,       t.autosaveName,    t.slotName,        t.emptySlot,
        t.damagedSlot,     t.overwriteQuestion, t.yes,           t.no,              t.slotsFooter,
        t.quitUnsavedQuestion, t.titleUnsavedQuestion, t.unsavedNoHint,
        t.noSavesNotice,   t.notLoadedNotice, t.savesFolder,     t.savesInBrowser,  t.importedNotice,
        t.notImportedNotice, t.otherMapName,  t.rendererRow,     t.rendererNextStart, t.tapPortalPrompt,
        t.tapToStartAgain,
    };
    texts.insert(texts.end(), std::begin(t.rendererNames), std::end(t.rendererNames));
    texts.insert(texts.end(), std::begin(t.rendererAutoNames), std::end(t.rendererAutoNames));
    texts.insert(texts.end(), std::begin(t.rendererReasons), std::end(t.rendererReasons));
    texts.insert(texts.end(), std::begin(t.olderAutosaveNames), std::end(t.olderAutosaveNames));
    texts.insert(texts.end(), std::begin(t.mapNames), std::end(t.mapNames));
    texts.insert(texts.end(), std::begin(t.months), std::end(t.months));
    for (const HelpLine& line : t.helpLines) {
        texts.push_back(line.keys);
        texts.push_back(line.action);
    }
    return texts;
}

}  // namespace

TEST(Texts, RussianEntriesAreTheBytesTheGameAlwaysDrew)
{
    const Texts& russian = textsFor(Language::russian);
    EXPECT_EQ(std::string(russian.hitPointsPrefix), "HP: ");
    EXPECT_EQ(std::string(russian.mapPrefix), "\xCA\xE0\xF0\xF2\xE0: ");  // "Карта: "
    EXPECT_EQ(std::string(russian.warpPrompt),
              "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB");  // "Нажмите пробел"
    // The panel, plate, hint and help texts as they were first written.
    EXPECT_EQ(std::string(russian.settingsTitle), "\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8");
    EXPECT_EQ(std::string(russian.fullscreenRow), "\xCF\xEE\xEB\xED\xFB\xE9 \xFD\xEA\xF0\xE0\xED");
    EXPECT_EQ(std::string(russian.wholeScalingRow), "\xD2\xEE\xEB\xFC\xEA\xEE \xF6\xE5\xEB\xFB\xE9 \xEC\xE0\xF1\xF8\xF2\xE0\xE1");
    EXPECT_EQ(std::string(russian.musicRow), "\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC \xEC\xF3\xE7\xFB\xEA\xE8");
    EXPECT_EQ(std::string(russian.soundRow), "\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC \xE7\xE2\xF3\xEA\xEE\xE2");
    EXPECT_EQ(std::string(russian.silentRow), "\xD2\xE8\xF8\xE8\xED\xE0 \xE2 \xF4\xEE\xED\xE5");
    EXPECT_EQ(std::string(russian.settingsFooter), "\xD1\xF2\xF0\xE5\xEB\xEA\xE8: \xE2\xFB\xE1\xEE\xF0 \xE8 \xE8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5");
    EXPECT_EQ(std::string(russian.settingsFooter2), "Esc \xE8\xEB\xE8 F2: \xE7\xE0\xEA\xF0\xFB\xF2\xFC");
    EXPECT_EQ(std::string(russian.helpHint), "F1: \xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5");
    EXPECT_EQ(std::string(russian.musicIndicator), "\xCC\xF3\xE7\xFB\xEA\xE0");
    EXPECT_EQ(std::string(russian.soundIndicator), "\xC7\xE2\xF3\xEA\xE8");
    EXPECT_EQ(std::string(russian.mutedIndicator), "\xC7\xE2\xF3\xEA \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED (M)");
    EXPECT_EQ(std::string(russian.helpTitle), "\xD3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5");
    // The help's keys are written from the bindings with these two; the default keys give the
    // lines and the footer of the fixed texts (the help overlay's tests hold that).
    EXPECT_EQ(std::string(russian.keysOr), " \xE8\xEB\xE8 ");                    // " или "
    EXPECT_EQ(std::string(russian.closeSuffix), ": \xE7\xE0\xEA\xF0\xFB\xF2\xFC");  // ": закрыть"
    EXPECT_EQ(std::string(russian.savedNotice), "\xC8\xE3\xF0\xE0 \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE0");
    const std::vector<std::pair<std::string, std::string>> help = {
        {"\xCB\xE5\xE2\xE0\xFF \xEA\xED\xEE\xEF\xEA\xE0 \xEC\xFB\xF8\xE8", "\xE8\xE4\xF2\xE8 \xEA \xEA\xEB\xE5\xF2\xEA\xE5; \xE2 \xEA\xEB\xE5\xF2\xEA\xE5 \xE3\xE5\xF0\xEE\xFF - \xEA \xF3\xEA\xE0\xE7\xE0\xF2\xE5\xEB\xFE"},
        {"\xCB\xE5\xE2\xE0\xFF \xEA\xED\xEE\xEF\xEA\xE0 \xEC\xFB\xF8\xE8", "\xED\xE0\xE6\xE0\xF2\xFC \xEA\xED\xEE\xEF\xEA\xF3 \xEC\xE5\xED\xFE (\xEC\xFB\xF8\xFC \xED\xE5\xEF\xEE\xE4\xE2\xE8\xE6\xED\xE0)"},
        {"\xCF\xF0\xEE\xE1\xE5\xEB", "\xED\xE0 \xEF\xEE\xF0\xF2\xE0\xEB\xE5: \xEF\xE5\xF0\xE5\xE9\xF2\xE8 \xED\xE0 \xE4\xF0\xF3\xE3\xF3\xFE \xEA\xE0\xF0\xF2\xF3"},
        {"\xCF\xF0\xEE\xE1\xE5\xEB", "\xEF\xEE\xF1\xEB\xE5 \xEF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xFF: \xED\xE0\xF7\xE0\xF2\xFC \xE7\xE0\xED\xEE\xE2\xEE"},
        // Стрелки, W A S D: идти на соседнюю клетку, пока нажаты
        {"\xD1\xF2\xF0\xE5\xEB\xEA\xE8, W A S D", "\xE8\xE4\xF2\xE8 \xED\xE0 \xF1\xEE\xF1\xE5\xE4\xED\xFE\xFE \xEA\xEB\xE5\xF2\xEA\xF3, \xEF\xEE\xEA\xE0 \xED\xE0\xE6\xE0\xF2\xFB"},
        {"Tab \xE8\xEB\xE8 I", "\xE8\xED\xE2\xE5\xED\xF2\xE0\xF0\xFC"},
        {"T", "\xEF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xEF\xF3\xF2\xFC \xE1\xE5\xEB\xFB\xEC\xE8 \xEB\xE8\xED\xE8\xFF\xEC\xE8"},
        // Пауза: меню, загрузить, сохранить, выйти; закрыть окно
        {"Esc", "\xEF\xE0\xF3\xE7\xE0: \xEC\xE5\xED\xFE, \xE7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC, \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC, \xE2\xFB\xE9\xF2\xE8; \xE7\xE0\xEA\xF0\xFB\xF2\xFC \xEE\xEA\xED\xEE"},
        {"M", "\xE2\xFB\xEA\xEB\xFE\xF7\xE8\xF2\xFC \xE8 \xE2\xEA\xEB\xFE\xF7\xE8\xF2\xFC \xE7\xE2\xF3\xEA"},
        // Q: выпить зелье (в инвентаре: щелчок по нему или Enter)
        {"Q", "\xE2\xFB\xEF\xE8\xF2\xFC \xE7\xE5\xEB\xFC\xE5 (\xE2 \xE8\xED\xE2\xE5\xED\xF2\xE0\xF0\xE5: \xF9\xE5\xEB\xF7\xEE\xEA \xEF\xEE \xED\xE5\xEC\xF3 \xE8\xEB\xE8 Enter)"},
        {"F1", "\xFD\xF2\xE0 \xF1\xEF\xF0\xE0\xE2\xEA\xE0"},
        {"F2 \xE8\xEB\xE8 \xF8\xE5\xF1\xF2\xE5\xF0\xB8\xED\xEA\xE0", "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 (\xE2 \xEC\xE5\xED\xFE \xE8 \xE2 \xEF\xE0\xF3\xE7\xE5)"},
        {"F11 \xE8\xEB\xE8 Alt+Enter", "\xEF\xEE\xEB\xED\xFB\xE9 \xFD\xEA\xF0\xE0\xED \xE8\xEB\xE8 \xEE\xEA\xED\xEE"},
        // F12 или PrintScreen: снимок экрана в папку с картинками
        {"F12 \xE8\xEB\xE8 PrintScreen", "\xF1\xED\xE8\xEC\xEE\xEA \xFD\xEA\xF0\xE0\xED\xE0 \xE2 \xEF\xE0\xEF\xEA\xF3 \xF1 \xEA\xE0\xF0\xF2\xE8\xED\xEA\xE0\xEC\xE8"},
        {"\xD1\xF2\xF0\xE5\xEB\xEA\xE8, Enter", "\xE2 \xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0\xF5: \xE2\xFB\xE1\xF0\xE0\xF2\xFC \xE8 \xE8\xE7\xEC\xE5\xED\xE8\xF2\xFC"},
        // Сложность: обычная: ранит каждый удар эльфа; мягкая: через раз
        {"\xD1\xEB\xEE\xE6\xED\xEE\xF1\xF2\xFC", "\xEE\xE1\xFB\xF7\xED\xE0\xFF: \xF0\xE0\xED\xE8\xF2 \xEA\xE0\xE6\xE4\xFB\xE9 \xF3\xE4\xE0\xF0 \xFD\xEB\xFC\xF4\xE0; \xEC\xFF\xE3\xEA\xE0\xFF: \xF7\xE5\xF0\xE5\xE7 \xF0\xE0\xE7"},
    };
    ASSERT_EQ(russian.helpLines.size(), help.size());
    for (size_t n = 0; n < help.size(); ++n) {
        EXPECT_EQ(russian.helpLines[n].keys, help[n].first) << n;
        EXPECT_EQ(russian.helpLines[n].action, help[n].second) << n;
    }
    // The language row and its value are new: "Язык", "Русский".
    EXPECT_EQ(std::string(russian.languageRow), "\xDF\xE7\xFB\xEA");
    EXPECT_EQ(std::string(russian.languageName), "\xD0\xF3\xF1\xF1\xEA\xE8\xE9");
}

TEST(Texts, EveryLanguageHasEveryText)
{
    // Both tables list the same controls, line for line, and leave no text empty.
    EXPECT_EQ(textsFor(Language::english).helpLines.size(), textsFor(Language::russian).helpLines.size());
    for (const Language language : {Language::russian, Language::english}) {
        for (const std::string& text : everyText(language)) {
            EXPECT_FALSE(text.empty());
        }
    }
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
