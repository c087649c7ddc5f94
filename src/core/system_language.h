#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

// The language the player's system speaks, for a first run whose settings name none: Russian
// where the system prefers Russian, English otherwise. The player's own choice in the settings
// always wins over it.

// The first of the preferred languages the game speaks, English when none is: each entry a
// locale or language tag ("ru_RU.UTF-8", "ru-RU", "en", "C"), the most preferred first.
Language languageFromPreferences(const std::vector<std::string>& preferred);

// The entries of a list such as GNU's LANGUAGE ("ru:en") or the browser's languages joined
// by commas, in order, empty entries left out.
std::vector<std::string> splitPreferences(std::string_view list, char separator);

// The system's preferences, most preferred first. Linux: LANGUAGE's list, then LC_ALL,
// LC_MESSAGES and LANG. Windows: the user's interface languages. The page: the browser's
// navigator.languages.
std::vector<std::string> systemLanguagePreferences();

Language systemLanguage();
