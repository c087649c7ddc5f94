#include "ui/key_names.h"

#include <SDL_keyboard.h>

#include "ui/bindings_page.h"

namespace {

// SDL's names of the keys whose Russian names differ; every other key keeps its print.
struct RussianName {
    SDL_Keycode key;
    const char* name;
};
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
    if (language == Language::russian && name.rfind(keypad, 0) == 0) {
        name = russianKeypad + name.substr(keypad.size());
    }
    return name;
}

}  // namespace

std::string shownKeyName(const KeyChord& chord, Language language)
{
    if (chord.empty()) {
        return {};
    }
    const std::string name = keyName(chord.key, language);
    return chord.alt ? "Alt+" + name : name;
}

std::string keyInSentence(const KeyChord& chord, Language language)
{
    if (language == Language::russian && chord == KeyChord{SDLK_SPACE}) {
        return russianSpaceInSentence;
    }
    return shownKeyName(chord, language);
}

std::string actionKeyInSentence(const KeyBindings& bindings, KeyAction action, Language language)
{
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
    const std::string what = colon == std::string::npos ? ": " + footer : footer.substr(colon);
    return shownKeyName(bindings.of(KeyAction::pause)[0], language) + what;
}

std::string mutedIndicatorText(Language language, const KeyBindings& bindings)
{
    return textsFor(language).mutedPrefix + shownKeyName(bindings.of(KeyAction::mute)[0], language) + ")";
}

namespace {

// The font's bytes of an English text are Latin-1; the page wants UTF-8.
std::string utf8FromLatin1(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string pageKeysOf(const KeyBindings& bindings, KeyAction action)
{
    std::string keys;
    for (const KeyChord& chord : bindings.of(action)) {
        if (!chord.empty()) {
            keys += (keys.empty() ? "" : " or ") + utf8FromLatin1(shownKeyName(chord, Language::english));
        }
    }
    return keys;
}

}  // namespace

std::string pageHelpLine(const KeyBindings& bindings)
{
    struct Entry {
        KeyAction action;
        const char* what;
    };
    constexpr Entry entries[] = {
        {KeyAction::space, "portal"},   {KeyAction::inventory, "inventory"}, {KeyAction::pause, "pause, save"},
        {KeyAction::help, "controls"},
    };
    std::string line = "Click\twalk\n";
    for (const Entry& entry : entries) {
        line += pageKeysOf(bindings, entry.action) + "\t" + entry.what + "\n";
    }
    line += "F2\tsettings\n";
    line += pageKeysOf(bindings, KeyAction::mute) + "\tsound\n";
    return line;
}

std::string pageTouchHelpLine()
{
    return "Tap\twalk\nTop left\tpause, save\nBottom left\tinventory\nBottom right or the hero\tportal\n"
           "Top right\tcontrols\n";
}
