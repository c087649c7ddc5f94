// The language in the settings text: "ru" or "en", anything else the default with a warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings.h"

// Parses small texts and checks the language, the exact warnings and that the other settings stay
// at their defaults. Matching is case-sensitive, blanks around the value are dropped, and the last
// language line decides, even when it is a bad one that falls back to Russian.
TEST(LanguageKey, ReadsRuOrEnAndWarnsForAnythingElse)
{
    struct Case {
        const char* text;
        Language expected;
        std::vector<std::string> warnings;
    };
    // Begins with the closing quote; each case supplies the opening quote and the rejected word.
    const std::string bad = "\" is not ru or en, the default is used";
    const Case cases[] = {
        {"", Language::russian, {}},
        {"language = en\n", Language::english, {}},
        {"language=ru\n", Language::russian, {}},
        {"  language   =   en  \r\n", Language::english, {}},
        {"language = EN\n", Language::russian, {"s.ini: language: \"EN" + bad}},
        {"language = english\n", Language::russian, {"s.ini: language: \"english" + bad}},
        {"language =\n", Language::russian, {"s.ini: language: \"" + bad}},
        // The file's last word could not be read: the default, not the earlier line's value.
        {"language = en\nlanguage = de\n", Language::russian, {"s.ini: language: \"de" + bad}},
        {"language = de\nlanguage = en\n", Language::english, {"s.ini: language: \"de" + bad}},
        {"language = \xE0\n", Language::russian, {"s.ini: language: \"\\xe0" + bad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsRead read = parseSettings(c.text, "s.ini");
        EXPECT_EQ(read.settings.language, c.expected);
        EXPECT_EQ(read.warnings, c.warnings);
        // With the language put back to its default, the copy must equal untouched settings.
        Settings others = read.settings;
        others.language = Language::russian;
        EXPECT_EQ(others, Settings{}) << "the language key changed another setting";
    }
}

TEST(LanguageKey, IsWrittenByItsCode)
{
    Settings english;
    english.language = Language::english;
    // The newline in front makes the match start at a line's beginning, so a longer key ending in
    // "language" cannot satisfy it.
    EXPECT_NE(formatSettings(english).find("\nlanguage = en\n"), std::string::npos);
    // The default is written out as well, not left implied.
    EXPECT_NE(formatSettings(Settings{}).find("\nlanguage = ru\n"), std::string::npos);
}
