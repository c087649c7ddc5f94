#pragma once
#include <string>
#include <vector>

// What the player chose and the game keeps between runs. The defaults are the game as it was
// before any of these could be changed: a window, smooth fit, the menu music and the click at
// the levels start-up always set.
struct Settings {
    bool fullscreen = false;
    bool wholeNumberScaling = false;
    int musicVolume = 50;  // 0 (silent) .. maxVolume
    int soundVolume = 50;
    bool silentInBackground = true;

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
// 0..maxVolume. A later line for the same key wins. `fileName` only names the file in the
// warnings.
SettingsRead parseSettings(const std::string& text, const std::string& fileName);

// The text parseSettings reads back into the same record: every key, one per line.
std::string formatSettings(const Settings& settings);
