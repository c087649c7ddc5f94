#include "settings/settings.h"

#include <charconv>

namespace {

Language languageOfNoSetting = Language::russian;

}  // namespace

Language defaultLanguage()
{
    return languageOfNoSetting;
}

void setDefaultLanguage(Language language)
{
    languageOfNoSetting = language;
}

namespace {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool readBool(const std::string& value, bool& out)
{
    if (value == "true" || value == "1" || value == "yes" || value == "on") {
        out = true;
        return true;
    }
    if (value == "false" || value == "0" || value == "no" || value == "off") {
        out = false;
        return true;
    }
    return false;
}

std::string writeBool(const bool& value)
{
    return value ? "true" : "false";
}

// The whole value must be the number: "50%" or "5 0" is not 50.
bool readVolume(const std::string& value, int& out)
{
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [rest, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc{} || rest != end || value.empty() || number < 0 || number > maxVolume) {
        return false;
    }
    out = number;
    return true;
}

std::string writeVolume(const int& value)
{
    return std::to_string(value);
}

bool readLanguage(const std::string& value, Language& out)
{
    const std::optional<Language> language = languageFromCode(value);
    if (!language) {
        return false;
    }
    out = *language;
    return true;
}

std::string writeLanguage(const Language& value)
{
    return languageCode(value);
}

bool readDifficulty(const std::string& value, Difficulty& out)
{
    if (value != "normal" && value != "gentle") {
        return false;
    }
    out = value == "gentle" ? Difficulty::gentle : Difficulty::normal;
    return true;
}

std::string writeDifficulty(const Difficulty& value)
{
    return value == Difficulty::gentle ? "gentle" : "normal";
}

bool readRenderer(const std::string& value, RendererChoice& out)
{
    const std::optional<RendererChoice> choice = rendererChoiceFromName(value);
    if (!choice) {
        return false;
    }
    out = *choice;
    return true;
}

std::string writeRenderer(const RendererChoice& value)
{
    return rendererChoiceName(value);
}

// Whether a key name from the file is text a keyboard can name: well-formed UTF-8 (no cut or
// overlong sequence, no surrogate) without control characters. SDL takes any single byte for
// a keycode, so a stray byte 0x80 would otherwise bind a key no keyboard sends, and come back
// as two bytes when written.
bool keyNameText(const std::string& name)
{
    size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        size_t length = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > name.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(name[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            return false;
        }
        i += length;
    }
    return true;
}

template <typename Field>
SettingKey fieldKey(const char* name, Field Settings::*field, const std::string& range,
                    bool (*read)(const std::string&, Field&), std::string (*write)(const Field&))
{
    SettingKey key;
    key.name = name;
    key.section = "settings";
    key.refusal = "is not " + range + ", the default is used";
    key.read = [field, read](const std::string& value, Settings& settings) { return read(value, settings.*field); };
    key.write = [field, write](const Settings& settings) { return write(settings.*field); };
    key.copy = [field](Settings& to, const Settings& from) { to.*field = from.*field; };
    return key;
}

// One key place: SDL's key name, "Alt+" before it for a chord; an empty value is no second key.
SettingKey keyPlaceKey(KeyAction action, int place)
{
    const auto at = [action, place](auto& settings) -> auto& {
        return settings.keys.of(action)[static_cast<size_t>(place)];
    };
    SettingKey key;
    key.name = bindingSettingName(action, place);
    key.section = "keys";
    key.refusal = "is no key that can be bound, the action's default keys are used";
    key.read = [at, place](const std::string& value, Settings& settings) {
        KeyChord chord;
        if (!keyNameText(value) || !keyChordFromName(value, chord) || (place == 0 && chord.empty())) {
            return false;
        }
        at(settings) = chord;
        return true;
    };
    key.write = [at](const Settings& settings) { return keyChordName(at(settings)); };
    key.copy = [at](Settings& to, const Settings& from) { at(to) = at(from); };
    key.keyAction = static_cast<int>(action);
    return key;
}

std::vector<SettingKey> makeTable()
{
    const std::string volumes = "a whole number 0.." + std::to_string(maxVolume);
    std::vector<SettingKey> table = {
        fieldKey("fullscreen", &Settings::fullscreen, "true or false", readBool, writeBool),
        fieldKey("whole_number_scaling", &Settings::wholeNumberScaling, "true or false", readBool, writeBool),
        fieldKey("music_volume", &Settings::musicVolume, volumes, readVolume, writeVolume),
        fieldKey("sound_volume", &Settings::soundVolume, volumes, readVolume, writeVolume),
        fieldKey("silent_in_background", &Settings::silentInBackground, "true or false", readBool, writeBool),
        fieldKey("language", &Settings::language, "ru or en", readLanguage, writeLanguage),
        fieldKey("difficulty", &Settings::difficulty, "normal or gentle", readDifficulty, writeDifficulty),
        fieldKey("renderer", &Settings::renderer, "auto, gpu or software", readRenderer, writeRenderer),
    };
    for (int a = 0; a < keyActionCount; ++a) {
        for (int place = 0; place < keysPerAction; ++place) {
            table.push_back(keyPlaceKey(static_cast<KeyAction>(a), place));
        }
    }
    return table;
}

// What a warning shows of a word from the file: one line of printable bytes, however damaged
// the file, and not the whole of a long one.
std::string shown(const std::string& word)
{
    constexpr size_t longest = 40;
    std::string out;
    for (size_t i = 0; i < word.size() && i < longest; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
            const char* digits = "0123456789abcdef";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (word.size() > longest) {
        out += "...";
    }
    return out;
}

const SettingKey* keyNamed(const std::string& name)
{
    for (const SettingKey& key : settingKeys()) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

// After the last line: an action with a place that did not read gets its default keys, and a
// table that gives one key to two actions goes back to the default keys as a whole (no single
// line is to blame).
void finishKeys(KeyBindings& keys, const std::vector<bool>& unread, std::vector<std::string>& warnings,
                const std::string& fileName)
{
    const std::vector<SettingKey>& table = settingKeys();
    for (size_t row = 0; row < table.size(); ++row) {
        if (unread[row] && table[row].keyAction >= 0) {
            const auto action = static_cast<KeyAction>(table[row].keyAction);
            keys.of(action) = defaultKeysOf(action);
        }
    }
    // A file from before the walk keys may give W, A, S or D to another action: that action
    // keeps it, and the walk, still on its default keys, makes do with its arrow.
    for (const KeyAction walk : {KeyAction::walkUp, KeyAction::walkDown, KeyAction::walkLeft, KeyAction::walkRight}) {
        ActionKeys& own = keys.of(walk);
        if (own != defaultKeysOf(walk)) {
            continue;
        }
        for (int a = 0; a < keyActionCount; ++a) {
            const auto other = static_cast<KeyAction>(a);
            for (const KeyChord& held : keys.of(other)) {
                if (other != walk && !held.empty() && held == own[1]) {
                    own[1] = KeyChord{};
                }
            }
        }
    }
    const std::string fault = bindingsFault(keys);
    if (!fault.empty()) {
        keys = KeyBindings{};
        warnings.push_back(fileName + ": key bindings: " + fault + ", the default keys are used");
    }
    // Kept as the player chose, but said: the desktop may keep the key from the game.
    for (const std::string& bound : actionsOnlyOnDesktopKeys(keys)) {
        warnings.push_back(fileName + ": key bindings: " + bound +
                           ", which many desktops keep for themselves; it may never reach the game");
    }
}

}  // namespace

const std::vector<SettingKey>& settingKeys()
{
    static const std::vector<SettingKey> table = makeTable();
    return table;
}

SettingsRead parseSettings(const std::string& text, const std::string& fileName)
{
    SettingsRead read;
    const auto warn = [&](const std::string& key, const std::string& why) {
        read.warnings.push_back(fileName + ": " + key + ": " + why);
    };
    const std::vector<SettingKey>& table = settingKeys();
    std::vector<bool> unread(table.size(), false);
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        lineNumber += 1;
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') {
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            warn("line " + std::to_string(lineNumber), "not a \"key = value\" line, ignored");
            continue;
        }
        const std::string name = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        const SettingKey* key = keyNamed(name);
        if (key == nullptr) {
            warn(name.empty() ? "line " + std::to_string(lineNumber) : shown(name), "unknown key, ignored");
            continue;
        }
        const size_t row = static_cast<size_t>(key - table.data());
        unread[row] = !key->read(value, read.settings);
        if (unread[row]) {
            // The default, not whatever an earlier line said: the file's last word on the key
            // could not be read.
            key->copy(read.settings, Settings{});
            // Appended piece by piece: g++ 12's -Wrestrict misreads a chain of operator+ here.
            std::string why = "\"";
            why += shown(value);
            why += "\" ";
            why += key->refusal;
            warn(name, why);
        }
    }
    finishKeys(read.settings.keys, unread, read.warnings, fileName);
    return read;
}

std::string formatSettings(const Settings& settings)
{
    std::string text = "# Quendrath settings; the game rewrites this file when they change.\n";
    std::string section;
    for (const SettingKey& key : settingKeys()) {
        if (key.section != section) {
            section = key.section;
            text += "[" + section + "]\n";
        }
        const std::string value = key.write(settings);
        text += key.name + " =" + (value.empty() ? "" : " " + value) + "\n";
    }
    return text;
}

Settings mergeSettings(const Settings& base, const Settings& mine, const Settings& theirs)
{
    Settings merged = theirs;
    for (const SettingKey& key : settingKeys()) {
        if (!key.same(base, mine)) {
            key.copy(merged, mine);
        }
    }
    if (!bindingsFault(merged.keys).empty()) {
        merged.keys = mine.keys;
    }
    return merged;
}
