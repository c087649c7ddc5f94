#pragma once
#include <optional>
#include <string>
#include <string_view>

// The languages the game speaks. Russian is the game as it always was: its texts and pictures
// are the defaults, byte for byte.
enum class Language { russian, english };

// Every text the game draws, in one language. Texts are single-byte strings handed unchanged
// to the font's Latin-1 call: Russian in cp1251 (the font shows U+00C0.. as А..я), English in
// plain ASCII, which the font keeps as it is.
struct Texts {
    const char* hitPointsPrefix;  // the HUD's left label, before "7/10"
    const char* mapPrefix;        // the HUD's right label, before the map code
    const char* warpPrompt;       // over the hero standing on a warp cell
};

const Texts& textsFor(Language language);

// "ru" and "en": how settings.ini and the command line name a language.
const char* languageCode(Language language);
std::optional<Language> languageFromCode(std::string_view code);

// Where a picture that carries words lives: Russian ones in data/img/ as always, the others in
// a folder named by their code, under the same file names.
std::string wordedPicturePath(Language language, const std::string& fileName);
