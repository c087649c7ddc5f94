#include "save/settings.h"

#include <charconv>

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

}  // namespace

SettingsRead parseSettings(const std::string& text, const std::string& fileName)
{
    SettingsRead read;
    Settings& settings = read.settings;
    const auto warn = [&](const std::string& key, const std::string& why) {
        read.warnings.push_back(fileName + ": " + key + ": " + why);
    };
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
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        bool readOk = true;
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
        } else {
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
            } else {
                settings.soundVolume = defaults.soundVolume;
            }
            warn(key, "\"" + shown(value) + "\" is not " + range + ", the default is used");
        }
    }
    return read;
}

std::string formatSettings(const Settings& settings)
{
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::string text = "# Quendrath settings; the game rewrites this file when they change.\n[settings]\n";
    text += std::string("fullscreen = ") + flag(settings.fullscreen) + "\n";
    text += std::string("whole_number_scaling = ") + flag(settings.wholeNumberScaling) + "\n";
    text += "music_volume = " + std::to_string(settings.musicVolume) + "\n";
    text += "sound_volume = " + std::to_string(settings.soundVolume) + "\n";
    text += std::string("silent_in_background = ") + flag(settings.silentInBackground) + "\n";
    return text;
}
