// The system's language for a first run: the first preferred language the game speaks, English
// when it speaks none of them; on Linux the preferences are LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG.
#include "core/system_language.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

TEST(SystemLanguage, IsTheFirstPreferredLanguageTheGameSpeaks)
{
    struct Case {
        std::vector<std::string> preferred;
        Language language;
    };
    const Case cases[] = {
        {{"ru_RU.UTF-8"}, Language::russian},
        {{"ru-RU"}, Language::russian},
        {{"RU"}, Language::russian},
        {{"ru_UA@euro"}, Language::russian},
        {{"en_GB.UTF-8"}, Language::english},
        {{"de_DE.UTF-8"}, Language::english},
        {{"uk", "ru", "en"}, Language::russian},
        {{"de", "en", "ru"}, Language::english},
        {{"C"}, Language::english},
        {{"POSIX"}, Language::english},
        {{"rus"}, Language::english},
        {{}, Language::english},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageFromPreferences(c.preferred), c.language)
            << (c.preferred.empty() ? std::string("(none)") : c.preferred.front());
    }
}

// GNU's LANGUAGE and the browser's list come as one string; a stray separator is no entry.
TEST(SystemLanguage, ListsSplitIntoTheirEntriesInOrder)
{
    struct Case {
        const char* list;
        char separator;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"ru:en", ':', {"ru", "en"}},
        {":ru::en_GB:", ':', {"ru", "en_GB"}},
        {"en-GB,en", ',', {"en-GB", "en"}},
        {"ru-RU", ',', {"ru-RU"}},
        {"ru:en", ',', {"ru:en"}},
        {"", ':', {}},
        {":", ':', {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitPreferences(c.list, c.separator), c.entries) << '"' << c.list << '"';
    }
}

#ifndef _WIN32
namespace {

// Sets the four variables for one case and puts back what the process had.
class LocaleVariables {
public:
    LocaleVariables()
    {
        for (size_t i = 0; i < names.size(); ++i) {
            if (const char* value = std::getenv(names[i])) {
                before[i] = value;
            }
        }
    }
    ~LocaleVariables()
    {
        for (size_t i = 0; i < names.size(); ++i) {
            set(names[i], before[i] ? before[i]->c_str() : nullptr);
        }
    }
    static void set(const char* name, const char* value)
    {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr std::array<const char*, 4> names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::array<std::optional<std::string>, 4> before;
};

}  // namespace

TEST(SystemLanguage, OnLinuxFollowsTheLocaleVariablesInTheirOrder)
{
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", Language::russian},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::english},
        {nullptr, nullptr, nullptr, nullptr, Language::english},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::english},
        {nullptr, nullptr, "ru_RU.UTF-8", "en_US.UTF-8", Language::russian},
        {nullptr, "en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", Language::english},
        {"", "", "", "ru_RU.UTF-8", Language::russian},
        {"ru:en", nullptr, nullptr, "en_US.UTF-8", Language::russian},
        {"de:en", nullptr, nullptr, "ru_RU.UTF-8", Language::english},
        {"de", nullptr, nullptr, "ru_RU.UTF-8", Language::russian},
    };
    const LocaleVariables restore;
    for (const Case& c : cases) {
        LocaleVariables::set("LANGUAGE", c.language);
        LocaleVariables::set("LC_ALL", c.all);
        LocaleVariables::set("LC_MESSAGES", c.messages);
        LocaleVariables::set("LANG", c.lang);
        EXPECT_EQ(systemLanguage(), c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.all ? c.all : "(unset)")
            << " LC_MESSAGES=" << (c.messages ? c.messages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}
#else
// tools/windows.sh runs this with Wine's locale set to Russian, then to English, and names the
// language it expects; Wine gives the user's interface language from its locale.
TEST(SystemLanguage, OnWindowsFollowsTheUsersInterfaceLanguage)
{
    const char* expected = std::getenv("QUENDRATH_EXPECTED_LANGUAGE");
    if (expected == nullptr) {
        GTEST_SKIP() << "run by tools/windows.sh with a locale it names";
    }
    ASSERT_TRUE(languageFromCode(expected).has_value()) << expected;
    EXPECT_EQ(systemLanguage(), *languageFromCode(expected));
}
#endif
