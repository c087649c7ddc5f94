#include "ui/texts.h"

namespace {

// "Карта: " and "Нажмите пробел" as Windows-1251 bytes.
constexpr Texts russianTexts{
    "HP: ",
    "\xCA\xE0\xF0\xF2\xE0: ",
    "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB",
};

constexpr Texts englishTexts{
    "HP: ",
    "Map: ",
    "Press Space",
};

}  // namespace

const Texts& textsFor(Language language)
{
    return language == Language::english ? englishTexts : russianTexts;
}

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

std::string wordedPicturePath(Language language, const std::string& fileName)
{
    return std::string(language == Language::english ? "data/img/en/" : "data/img/") + fileName;
}
