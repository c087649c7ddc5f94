/*
 * Translates a language to its two-letter code and back; matching is exact, so "EN" gives nothing.
 */
#include "core/language.h"

const char* languageCode(Language language)
{
    return language == Language::english ? "en" : "ru";
}

std::optional<Language> languageFromCode(std::string_view code)
{
    if (code == "ru") {
        return Language::russian;
    }
    if (code == "en") {
        return Language::english;
    }
    return std::nullopt;
}
