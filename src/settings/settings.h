#pragma once
#include <functional>
#include <string>
#include <vector>

#include "gfx/renderer_choice.h"
#include "input/key_bindings.h"
#include "core/language.h"

// How hard the dark elves hit. Normal: every exchange of blows costs the hero a hit point. Gentle takes one only on every second exchange with an
// elf, so the hero's 10 hit points outlast both elves' 5 (the elves lose theirs as always).
enum class Difficulty { normal, gentle };

// The language of settings that name none (a first run, a file without the line): the
// system's, which start-up sets before it reads the file; Russian until then.
Language defaultLanguage();
void setDefaultLanguage(Language language);

// What the player chose and the game keeps between runs. The defaults are a window, smooth
// fit, the menu music and the click at the levels start-up always set.
struct Settings {
    bool fullscreen = false;
    bool wholeNumberScaling = false;
    int musicVolume = 50;  // 0 (silent) .. maxVolume
    int soundVolume = 50;
    bool silentInBackground = true;
    Language language = defaultLanguage();
    KeyBindings keys;  // the default keys until the player binds others
    Difficulty difficulty = Difficulty::normal;
    // How the picture reaches the screen; taken up at the next start.
    RendererChoice renderer = RendererChoice::automatic;

    bool operator==(const Settings&) const = default;
};

// The mixer's full scale (MIX_MAX_VOLUME); kept here so settings/ need not include the mixer.
inline constexpr int maxVolume = 128;

// One key of settings.ini: its name, the field it sets, how its value is read and written and
// what a value must be. Every key of the file is one row of settingKeys(); the reader, the
// writer and the merge of two copies' changes all go through the table, so a new setting is
// one new row (and its field above).
struct SettingKey {
    std::string name;     // "music_volume"
    std::string section;  // the [section] it is written under
    // The warning's words after the value that did not read: "is not true or false, the
    // default is used".
    std::string refusal;
    // Sets the field from a value already trimmed; false when the value is out of range, and
    // the field is then left as it was.
    std::function<bool(const std::string& value, Settings& settings)> read;
    std::function<std::string(const Settings& settings)> write;
    // Copies this key's field from one record to another.
    std::function<void(Settings& to, const Settings& from)> copy;
    // A key place of this action (-1 for other keys): a place that does not read gives the
    // whole action its default keys, not only that place.
    int keyAction = -1;

    bool same(const Settings& a, const Settings& b) const { return write(a) == write(b); }
};

// Every key, in the order the file lists them.
const std::vector<SettingKey>& settingKeys();

// A settings text read back: every value that could be read, the default for every other,
// and one warning line per thing that could not ("<file>: <key>: <why>").
struct SettingsRead {
    Settings settings;
    std::vector<std::string> warnings;
};

// An ini text: "key = value" lines, '#' or ';' comments, blank lines and [section] headers
// passed over. Booleans are true/false (also 1/0, yes/no, on/off); volumes whole numbers in
// 0..maxVolume; the language "ru" or "en"; keys by SDL's key names in UTF-8. A later line for
// the same key wins. `fileName` only names the file in the warnings.
SettingsRead parseSettings(const std::string& text, const std::string& fileName);

// The text parseSettings reads back into the same record: every key, one per line.
std::string formatSettings(const Settings& settings);

// Two copies of the game share one file. `base` is what this copy last knew the file to hold,
// `mine` what it holds now, `theirs` what the file holds at this moment: every key this copy
// changed since `base` comes from `mine`, every other key from `theirs`, so one copy's change
// never undoes another's. Should the key places so merged give one key to two actions, this
// copy's whole table of keys is taken instead.
Settings mergeSettings(const Settings& base, const Settings& mine, const Settings& theirs);
