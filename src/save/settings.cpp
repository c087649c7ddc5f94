/*
 * Turns the player's settings into an ini text and back, and keeps that text in a file under the
 * user's configuration folder. On the way in, readSettingsFile loads the text and hands it to
 * parseSettings, which goes line by line and replaces what it cannot read with defaults plus a
 * warning, so a caller gets usable settings even from a damaged file. Key bindings need a second
 * pass after the last line, since whether they hold together depends on the whole table. On the
 * way out, formatSettings makes the text and writeSettingsFile swaps it in for the old file. The
 * key names are spelled out separately in the parser and the formatter and have to agree.
 */
#include "save/settings.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "core/regular_file.h"

namespace {

// The carriage return counts as a blank, so a file with CRLF line ends reads the same as one with
// plain newlines. Blanks inside the text stay.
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

// Matches exact lower-case words, so "True" is refused. On a refusal `out` keeps its old value.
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

// The whole value must be the number: "50%" or "5 0" is not 50.
bool readVolume(const std::string& value, int& out)
{
    int number = 0;
    const char* end = value.data() + value.size();
    // from_chars skips no leading blanks and takes no plus sign, and a number too big for an int
    // comes back as an error. So "128" is read, while "+5", "129" and "99999999999" are refused
    // with `out` untouched.
    const auto [rest, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc{} || rest != end || value.empty() || number < 0 || number > maxVolume) {
        return false;
    }
    out = number;
    return true;
}

// What a warning shows of a word from the file: one line of printable bytes, however damaged
// the file, and not the whole of a long one.
std::string shown(const std::string& word)
{
    // Counts bytes of the word, not of the result: forty damaged bytes come out as 160 characters,
    // each being written as four.
    constexpr size_t longest = 40;
    std::string out;
    for (size_t i = 0; i < word.size() && i < longest; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        // The backslash is escaped as well, so a literal "\x41" in the file cannot be mistaken for
        // an escaped byte. Byte 0x1b becomes \x1b: 1 from the high four bits, b from the low four.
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

// Per action and key place: the file's last line for it named no key.
using UnreadKeys = std::array<std::array<bool, keysPerAction>, keyActionCount>;

// The key bindings' lines, one per key place, by SDL's key names; an empty value is no
// second key. A name that does not read gives the whole action its default keys.
template <typename Warn>
void readKeyLine(KeyBindings& keys, KeyAction action, int place, const std::string& value,
                 UnreadKeys& unread, const Warn& warn, const std::string& key)
{
    KeyChord chord;
    // An empty chord is accepted for the second place but not for the first, so a line cannot
    // leave an action without its main key.
    if (keyChordFromName(value, chord) && (place != 0 || !chord.empty())) {
        keys.of(action)[static_cast<size_t>(place)] = chord;
        // Clears the mark of an earlier bad line for the same place, so a later good line wins
        // here too.
        unread[static_cast<size_t>(action)][static_cast<size_t>(place)] = false;
        return;
    }
    unread[static_cast<size_t>(action)][static_cast<size_t>(place)] = true;
    warn(key, "\"" + shown(value) + "\" is no key that can be bound, the action's default keys are used");
}

// Runs once all lines are read, because a later line may still mend or break a place. Defaults go
// in before the clash check, since an action put back on its default key may collide with one the
// file gave that same key.
void finishKeys(KeyBindings& keys, const UnreadKeys& unread,
                std::vector<std::string>& warnings, const std::string& fileName)
{
    for (int a = 0; a < keyActionCount; ++a) {
        const auto& places = unread[static_cast<size_t>(a)];
        // Tests the two places by index, so a change of keysPerAction has to be carried over here.
        if (places[0] || places[1]) {
            keys.keys[static_cast<size_t>(a)] = defaultKeysOf(static_cast<KeyAction>(a));
        }
    }
    // A hand-edited file can give one key to two actions; no single line is to blame, so the
    // table as a whole goes back to today's keys.
    const std::string fault = bindingsFault(keys);
    if (!fault.empty()) {
        keys = KeyBindings{};
        warnings.push_back(fileName + ": key bindings: " + fault + ", the default keys are used");
    }
}

std::string formatKeys(const KeyBindings& keys)
{
    std::string text = "[keys]\n";
    for (int a = 0; a < keyActionCount; ++a) {
        for (int place = 0; place < keysPerAction; ++place) {
            const auto action = static_cast<KeyAction>(a);
            const std::string name = keyChordName(keys.of(action)[static_cast<size_t>(place)]);
            // An empty place is written as "name =" without a trailing blank, which readKeyLine
            // takes back as no second key.
            text += bindingSettingName(action, place) + " =" + (name.empty() ? "" : " " + name) + "\n";
        }
    }
    return text;
}

}  // namespace

SettingsRead parseSettings(const std::string& text, const std::string& fileName)
{
    SettingsRead read;
    Settings& settings = read.settings;
    const auto warn = [&](const std::string& key, const std::string& why) {
        read.warnings.push_back(fileName + ": " + key + ": " + why);
    };
    UnreadKeys unreadKeys{};
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = trimmed(text.substr(start, end - start));
        // For a last line without a newline this steps past the end of the text, which ends the
        // loop.
        start = end + 1;
        lineNumber += 1;
        // Section headers are skipped, not remembered, so a key counts under whichever heading it
        // stands. Comment marks work only at the start of a line: "fullscreen = true # big" has
        // the value "true # big" and is refused.
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') {
            continue;
        }
        // Splits at the first equals sign, so any further one belongs to the value.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            warn("line " + std::to_string(lineNumber), "not a \"key = value\" line, ignored");
            continue;
        }
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        bool readOk = true;
        int place = 0;
        std::string range = "true or false";
        if (key == "fullscreen") {
            readOk = readBool(value, settings.fullscreen);
        } else if (key == "whole_number_scaling") {
            readOk = readBool(value, settings.wholeNumberScaling);
        } else if (key == "silent_in_background") {
            readOk = readBool(value, settings.silentInBackground);
        } else if (key == "music_volume") {
            readOk = readVolume(value, settings.musicVolume);
            range = "a whole number 0.." + std::to_string(maxVolume);
        } else if (key == "sound_volume") {
            readOk = readVolume(value, settings.soundVolume);
            range = "a whole number 0.." + std::to_string(maxVolume);
        } else if (key == "language") {
            const std::optional<Language> language = languageFromCode(value);
            readOk = language.has_value();
            // An unknown code leaves the language as it was for the moment; the refusal branch
            // below then sets the default.
            settings.language = language.value_or(settings.language);
            range = "ru or en";
        } else if (KeyAction action{}; bindingSettingOf(key, action, place)) {
            // Key lines give their own warning and are settled in finishKeys, so they skip the
            // shared refusal handling below.
            readKeyLine(settings.keys, action, place, value, unreadKeys, warn, key);
            continue;
        } else {
            // A line such as "= 5" has no key to show, so the warning gives its line number
            // instead.
            warn(key.empty() ? "line " + std::to_string(lineNumber) : shown(key), "unknown key, ignored");
            continue;
        }
        if (!readOk) {
            // The default, not whatever an earlier line said: the file's last word on the key
            // could not be read.
            const Settings defaults;
            if (key == "fullscreen") {
                settings.fullscreen = defaults.fullscreen;
            } else if (key == "whole_number_scaling") {
                settings.wholeNumberScaling = defaults.wholeNumberScaling;
            } else if (key == "silent_in_background") {
                settings.silentInBackground = defaults.silentInBackground;
            } else if (key == "music_volume") {
                settings.musicVolume = defaults.musicVolume;
            } else if (key == "language") {
                settings.language = defaults.language;
            } else {
                // Reached by elimination, as sound_volume is the one key left. A new key that can
                // be refused needs its own branch above, or its bad value would reset the sound
                // volume.
                settings.soundVolume = defaults.soundVolume;
            }
            // Appended piece by piece: g++ 12's -Wrestrict misreads a chain of operator+ here.
            std::string why = "\"";
            why += shown(value);
            why += "\" is not ";
            why += range;
            why += ", the default is used";
            warn(key, why);
        }
    }
    finishKeys(settings.keys, unreadKeys, read.warnings, fileName);
    return read;
}

std::string formatSettings(const Settings& settings)
{
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::string text = "# Quendrath settings; the game rewrites this file when they change.\n[settings]\n";
    // The std::string is needed because flag returns a plain C string, and two of those cannot be
    // joined with +.
    text += std::string("fullscreen = ") + flag(settings.fullscreen) + "\n";
    text += std::string("whole_number_scaling = ") + flag(settings.wholeNumberScaling) + "\n";
    text += "music_volume = " + std::to_string(settings.musicVolume) + "\n";
    text += "sound_volume = " + std::to_string(settings.soundVolume) + "\n";
    text += std::string("silent_in_background = ") + flag(settings.silentInBackground) + "\n";
    text += std::string("language = ") + languageCode(settings.language) + "\n";
    text += formatKeys(settings.keys);
    return text;
}

std::string settingsFilePath(const char* xdgConfigHome, const char* home)
{
    // Covers unset and empty variables too: null is tested before the first character is looked
    // at, and an empty string starts with its terminator, not a slash.
    const auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
    if (absolute(xdgConfigHome)) {
        return std::string(xdgConfigHome) + "/quendrath/settings.ini";
    }
    if (absolute(home)) {
        return std::string(home) + "/.config/quendrath/settings.ini";
    }
    return {};
}

std::string settingsFilePath()
{
    return settingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

SettingsRead readSettingsFile(const std::string& path)
{
    SettingsRead read;
    // `read` still holds untouched defaults here, so returning it gives those together with the
    // one warning.
    const auto fail = [&](const std::string& why) {
        read.warnings.push_back(path + ": " + why + ", the defaults are used");
        return read;
    };
    // A FIFO or a device put in the file's place would otherwise hold start-up forever or feed
    // it without end.
    std::string text;
    std::string why;
    switch (readRegularFile(path, settingsFileLimit, text, why)) {
    case FileRefusal::none:
        break;
    case FileRefusal::missing:
        return read;
    case FileRefusal::notRegular:
    case FileRefusal::tooLarge:
        return fail(why);
    case FileRefusal::failed:
        return fail("cannot read: " + why);
    }
    return parseSettings(text, path);
}

bool writeSettingsFile(const std::string& path, const std::string& text, std::string& failure)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) {
        failure = target.parent_path().string() + ": cannot create the folder: " + error.message();
        return false;
    }
    // The file is made in the target's own folder because rename cannot cross file systems.
    // mkstemp replaces the six X's in place, so `temporary` afterwards holds the real name.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        failure = path + ": cannot create a file beside it: " + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file 0600; a settings file is the player's alone, which suits it.
    size_t done = 0;
    int writeError = 0;
    while (done < text.size() && writeError == 0) {
        // One write may take only part of the text: if 600 of 1000 bytes go out, the next round
        // starts at byte 600. A call interrupted by a signal is simply tried again.
        const ssize_t put = ::write(descriptor, text.data() + done, text.size() - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
        } else if (put == 0 || errno != EINTR) {
            // A write of zero bytes sets no errno, so EIO stands in to end the loop with a reason.
            writeError = put == 0 ? EIO : errno;
        }
    }
    // The data must reach the disk before the rename, or a crash could leave the settings' name on
    // an incomplete file.
    if (writeError == 0 && fsync(descriptor) != 0) {
        writeError = errno;
    }
    // Closes even after a failed write so the descriptor is not leaked, but keeps the first error
    // as the one reported.
    if (close(descriptor) != 0 && writeError == 0) {
        writeError = errno;
    }
    if (writeError != 0) {
        failure = path + ": cannot write: " + std::strerror(writeError);
        unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is built before unlink, which may overwrite errno.
        failure = path + ": cannot rename the new file over it: " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a power cut. A failure here is not
    // reported, as the new file is already in place.
    const int folder = open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
