#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "input/key_bindings.h"

// What the player chose and the game keeps between runs. The defaults are the game as it was
// before any of these could be changed: a window, smooth fit, the menu music and the click at
// the levels start-up always set.
struct Settings {
    bool fullscreen = false;
    bool wholeNumberScaling = false;
    int musicVolume = 50;  // 0 (silent) .. maxVolume
    int soundVolume = 50;
    bool silentInBackground = true;
    Language language = Language::russian;
    KeyBindings keys;  // today's keys until the player binds others

    bool operator==(const Settings&) const = default;
};

// The mixer's full scale (MIX_MAX_VOLUME); kept here so save/ need not include the mixer.
inline constexpr int maxVolume = 128;

// A settings text read back: every value that could be read, the default for every other,
// and one warning line per thing that could not ("<file>: <key>: <why>").
struct SettingsRead {
    Settings settings;
    std::vector<std::string> warnings;
};

// An ini text: "key = value" lines, '#' or ';' comments, blank lines and [section] headers
// passed over. Booleans are true/false (also 1/0, yes/no, on/off); volumes whole numbers in
// 0..maxVolume; the language "ru" or "en". A later line for the same key wins. `fileName` only names the file in the
// warnings.
SettingsRead parseSettings(const std::string& text, const std::string& fileName);

// The text parseSettings reads back into the same record: every key, one per line.
std::string formatSettings(const Settings& settings);

// Where the settings are kept: $XDG_CONFIG_HOME/quendrath/settings.ini, or
// $HOME/.config/quendrath/settings.ini when XDG_CONFIG_HOME is unset, empty or not absolute
// (the base directory rules ignore a relative one). Empty when HOME is no absolute folder
// either: then nothing is kept.
std::string settingsFilePath(const char* xdgConfigHome, const char* home);

// The same, from this process's environment.
std::string settingsFilePath();

// The file read whole and parsed. A missing file is the first run: the defaults, no warning.
// One that is no regular file, cannot be opened or read, or is larger than any settings text
// gives the defaults and one warning naming it.
SettingsRead readSettingsFile(const std::string& path);

// Writes the text to a new file beside `path` and renames it over, so the old settings stay
// whole until the new ones are complete; creates the folders on the way. False, with a
// one-line reason and nothing left behind, when it cannot.
bool writeSettingsFile(const std::string& path, const std::string& text, std::string& failure);

// Larger than this is no settings text of ours: it is not read.
inline constexpr size_t settingsFileLimit = 64 * 1024;

// The file behind the live settings: where it is, what it holds, and the full screen and
// language choices the command line made for this run only.
struct SettingsFile {
    std::string path;  // empty: no folder to keep the settings in
    Settings kept;     // what the file holds now, the defaults before it is first written
    Settings seen;     // the live settings as the last check found them
    std::optional<bool> fullscreenForThisRun;
    std::optional<Language> languageForThisRun;  // --lang
};
