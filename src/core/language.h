#pragma once
#include <optional>
#include <string_view>

// The languages the game speaks. Russian texts and pictures are the defaults, byte for byte.
enum class Language { russian, english };

// "ru" and "en": how settings.ini and the command line name a language.
const char* languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);
