/*
 * Puts together the texts that name keys, for the game's screens and for the web page around it.
 * Each key goes through shownKeyName, so a chord reads alike in a prompt, a footer and the page's
 * help. The screen texts stay in the font's bytes; the page's lines are built in the same bytes
 * and turned into UTF-8 once, as the last step. Nothing is stored between calls, so after a change
 * of bindings or language the caller asks for the texts again.
 */
#include "ui/key_names.h"

#include <SDL_keyboard.h>

#include "core/text_encoding.h"
#include "ui/bindings_page.h"

namespace {

// SDL's names of the keys whose Russian names differ; every other key keeps its print.
struct RussianName {
    SDL_Keycode key;
    const char* name;
};
// The names are cp1251 bytes. A hex escape runs on for as long as hex digits follow, so a plain
// letter from a to f or a digit right after one would be swallowed into it.
constexpr RussianName russianNames[] = {
    {SDLK_SPACE, "\xCF\xF0\xEE\xE1\xE5\xEB"},             // Пробел
    {SDLK_UP, "\xC2\xE2\xE5\xF0\xF5"},                    // Вверх
    {SDLK_DOWN, "\xC2\xED\xE8\xE7"},                      // Вниз
    {SDLK_LEFT, "\xC2\xEB\xE5\xE2\xEE"},                  // Влево
    {SDLK_RIGHT, "\xC2\xEF\xF0\xE0\xE2\xEE"},             // Вправо
};
constexpr const char* russianKeypad = "\xD6\xE8\xF4\xF0. ";  // Цифр. (the keypad's keys)
constexpr const char* russianSpaceInSentence = "\xEF\xF0\xEE\xE1\xE5\xEB";  // пробел

std::string keyName(SDL_Keycode key, Language language)
{
    // These two come before the language test and read the same in both; SDL itself would call
    // them "Escape" and "Return".
    switch (key) {
    case SDLK_ESCAPE: return "Esc";
    case SDLK_RETURN: return "Enter";
    default: break;
    }
    if (language == Language::russian) {
        for (const RussianName& n : russianNames) {
            if (n.key == key) {
                return n.name;
            }
        }
    }
    std::string name = keyNameForFont(SDL_GetKeyName(key));
    const std::string keypad = "Keypad ";
    // Only a name that starts with the prefix matches. "Keypad 5" keeps its "5" behind the Russian
    // word, and the prefix's trailing space is replaced by the one in russianKeypad.
    if (language == Language::russian && name.rfind(keypad, 0) == 0) {
        name = russianKeypad + name.substr(keypad.size());
    }
    return name;
}

}  // namespace

std::string shownKeyName(const KeyChord& chord, Language language)
{
    // An unbound slot gives an empty string, without even the "Alt+".
    if (chord.empty()) {
        return {};
    }
    const std::string name = keyName(chord.key, language);
    return chord.alt ? "Alt+" + name : name;
}

std::string keyInSentence(const KeyChord& chord, Language language)
{
    // The chord as a whole is compared, not just its key, so the lower-case word stands for the
    // plain Space bar alone.
    if (language == Language::russian && chord == KeyChord{SDLK_SPACE}) {
        return russianSpaceInSentence;
    }
    return shownKeyName(chord, language);
}

std::string actionKeyInSentence(const KeyBindings& bindings, KeyAction action, Language language)
{
    // Only the first slot is named; an action's further keys are left out of sentences.
    return keyInSentence(bindings.of(action)[0], language);
}

std::string warpPromptText(Language language, const KeyBindings& bindings)
{
    const Texts& texts = textsFor(language);
    return texts.pressKey + actionKeyInSentence(bindings, KeyAction::space, language);
}

std::string gameOverHintText(Language language, const KeyBindings& bindings)
{
    const Texts& texts = textsFor(language);
    return texts.pressKey + actionKeyInSentence(bindings, KeyAction::space, language) + texts.toStartAgain;
}

std::string helpHintText(Language language, const KeyBindings& bindings)
{
    return shownKeyName(bindings.of(KeyAction::help)[0], language) + textsFor(language).helpHintSuffix;
}

std::string panelFooterText(Language language, const KeyBindings& bindings)
{
    // The panel closes on the pause key (Esc) and on F2, which is not bound.
    const Texts& texts = textsFor(language);
    return shownKeyName(bindings.of(KeyAction::pause)[0], language) + texts.keysOr + "F2" + texts.closeSuffix;
}

std::string slotsFooterText(Language language, const KeyBindings& bindings)
{
    // The text is the key's name and what it does after the colon.
    const std::string footer = textsFor(language).slotsFooter;
    const size_t colon = footer.find(':');
    // Keeps the text from the colon on and puts the bound key before it: "Esc: back" with pause on
    // P becomes "P: back". A text without a colon is taken whole as the description and gets one.
    const std::string what = colon == std::string::npos ? ": " + footer : footer.substr(colon);
    return shownKeyName(bindings.of(KeyAction::pause)[0], language) + what;
}

std::string mutedIndicatorText(Language language, const KeyBindings& bindings)
{
    // The closing bracket is added here, so mutedPrefix has to bring the opening one.
    return textsFor(language).mutedPrefix + shownKeyName(bindings.of(KeyAction::mute)[0], language) + ")";
}

namespace {

// The font's bytes of an English text are Latin-1; the page wants UTF-8.
std::string utf8FromLatin1(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // Through unsigned char, because a plain char may be signed and a byte from 0x80 up would
        // then be negative, pass the test below and be copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // Two bytes are enough for all of Latin-1: 0xE9 gives 0xC3 from its top two bits and
            // 0xA9 from its low six.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// A line for the page in UTF-8 from the game's bytes: cp1251 in Russian, Latin-1 in English.
std::string pageText(const std::string& text, Language language)
{
    return language == Language::russian ? utf8FromCp1251(text) : utf8FromLatin1(text);
}

// The page's own words, in the game's two languages (cp1251 as the game's texts, made UTF-8
// for the page); the page is not drawn by the game, so they are not among its texts.
struct PageWords {
    const char* keysOr;
    const char* click;
    const char* walk;
    const char* portal;
    const char* inventory;
    const char* pauseSave;
    const char* controls;
    const char* settings;
    const char* sound;
    const char* tap;
    const char* topLeft;
    const char* bottomLeft;
    const char* bottomRightOrHero;
    const char* topRight;
};

// Both tables fill PageWords by position, so a new field needs its word at the same place in each.
// A table left one short would end in a null pointer, which the string building below must not
// meet.
constexpr PageWords englishPageWords{
    " or ", "Click", "walk", "portal", "inventory", "pause, save", "controls", "settings", "sound",
    "Tap", "Top left", "Bottom left", "Bottom right or the hero", "Top right",
};

constexpr PageWords russianPageWords{
    " \xE8\xEB\xE8 ",                                                            // или
    "\xD9\xE5\xEB\xF7\xEE\xEA",                                                   // Щелчок
    "\xE8\xE4\xF2\xE8",                                                           // идти
    "\xEF\xEE\xF0\xF2\xE0\xEB",                                                   // портал
    "\xE8\xED\xE2\xE5\xED\xF2\xE0\xF0\xFC",                                       // инвентарь
    "\xEF\xE0\xF3\xE7\xE0, \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC",                 // пауза, сохранить
    "\xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5",                                   // управление
    "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8",                                       // настройки
    "\xE7\xE2\xF3\xEA",                                                           // звук
    "\xCA\xE0\xF1\xE0\xED\xE8\xE5",                                               // Касание
    "\xD1\xEB\xE5\xE2\xE0 \xE2\xE2\xE5\xF0\xF5\xF3",                               // Слева вверху
    "\xD1\xEB\xE5\xE2\xE0 \xE2\xED\xE8\xE7\xF3",                                   // Слева внизу
    "\xD1\xEF\xF0\xE0\xE2\xE0 \xE2\xED\xE8\xE7\xF3 \xE8\xEB\xE8 \xE3\xE5\xF0\xEE\xE9",  // Справа внизу или герой
    "\xD1\xEF\xF0\xE0\xE2\xE0 \xE2\xE2\xE5\xF0\xF5\xF3",                           // Справа вверху
};

const PageWords& pageWords(Language language)
{
    return language == Language::russian ? russianPageWords : englishPageWords;
}

std::string pageKeysOf(const KeyBindings& bindings, KeyAction action, Language language)
{
    std::string keys;
    for (const KeyChord& chord : bindings.of(action)) {
        if (!chord.empty()) {
            keys += (keys.empty() ? "" : pageWords(language).keysOr) + shownKeyName(chord, language);
        }
    }
    return keys;
}

}  // namespace

std::string pageHelpLine(const KeyBindings& bindings, Language language)
{
    const PageWords& words = pageWords(language);
    // The order here is the order of the lines on the page.
    const std::pair<KeyAction, const char*> entries[] = {
        {KeyAction::space, words.portal},    {KeyAction::inventory, words.inventory},
        {KeyAction::pause, words.pauseSave}, {KeyAction::help, words.controls},
    };
    std::string line = std::string(words.click) + "\t" + words.walk + "\n";
    for (const auto& [action, what] : entries) {
        // A tab parts keys from meaning and a newline ends each pair, the last one too, so no word
        // in the tables may hold either.
        line += pageKeysOf(bindings, action, language) + "\t" + what + "\n";
    }
    // F2 is written out because it is not among the bindings, as in panelFooterText.
    line += std::string("F2\t") + words.settings + "\n";
    line += pageKeysOf(bindings, KeyAction::mute, language) + "\t" + words.sound + "\n";
    // Converted once, when the line is whole: tabs, newlines and other ASCII pass unchanged, while
    // a piece already in UTF-8 would be garbled by a second pass.
    return pageText(line, language);
}

std::string pageTouchHelpLine(Language language)
{
    // Takes no bindings, since it names places on the screen instead of keys; the format is that
    // of pageHelpLine.
    const PageWords& words = pageWords(language);
    const std::string line = std::string(words.tap) + "\t" + words.walk + "\n" + words.topLeft + "\t" +
                             words.pauseSave + "\n" + words.bottomLeft + "\t" + words.inventory + "\n" +
                             words.bottomRightOrHero + "\t" + words.portal + "\n" + words.topRight + "\t" +
                             words.controls + "\n";
    return pageText(line, language);
}
