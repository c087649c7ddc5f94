#include "core/system_language.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

std::vector<std::string> systemLanguagePreferences()
{
    std::vector<std::string> preferred;
#ifdef _WIN32
    // The languages of the user's interface, as a list of names ("ru-RU\0en-US\0\0").
    ULONG count = 0;
    ULONG length = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) && length > 0) {
        std::wstring names(length, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) {
            for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
                std::string ascii;
                for (const wchar_t* c = name; *c != L'\0'; ++c) {
                    ascii += *c < 128 ? static_cast<char>(*c) : '?';
                }
                preferred.push_back(ascii);
            }
        }
    }
    if (preferred.empty()) {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = L"";
        if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
            std::string ascii;
            for (const wchar_t* c = name; *c != L'\0'; ++c) {
                ascii += *c < 128 ? static_cast<char>(*c) : '?';
            }
            preferred.push_back(ascii);
        }
    }
#else
    // GNU's LANGUAGE is a list ("ru:en"); the others name one locale each, in the order that
    // decides which one a program's messages follow.
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        preferred = splitPreferences(list, ':');
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
            preferred.push_back(value);
            break;
        }
    }
#endif
    return preferred;
}
