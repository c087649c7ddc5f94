#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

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

// Writes the text to a new file beside the settings file and renames it over, so the old
// settings stay whole until the new ones are complete; creates the folders on the way. A
// settings.ini that is a symbolic link (kept in a dotfiles repository, say) stays one: the new
// file is written beside the link's target and renamed over the target. An existing file keeps
// its permissions; a new one is the player's alone (0600). False, with a one-line reason and
// nothing left behind, when it cannot.
bool writeSettingsFile(const std::string& path, const std::string& text, std::string& failure);

// The file a write of `path` lands in: the path itself, or the end of its chain of symbolic
// links; the path itself when the chain cannot be followed.
std::string settingsFileTarget(const std::string& path);

// Larger than this is no settings text of ours: it is not read.
inline constexpr size_t settingsFileLimit = 64 * 1024;

// The file behind the live settings: where it is, what it holds, and the full screen and
// language choices the command line made for this run only.
struct SettingsFile {
    std::string path;  // empty: no folder to keep the settings in
    Settings kept;     // what the file held when this copy last read or wrote it
    Settings seen;     // the live settings as the last check found them
    std::optional<bool> fullscreenForThisRun;
    std::optional<Language> languageForThisRun;  // --lang
    std::optional<RendererChoice> rendererForThisRun;  // --renderer; the setting stays the file's
    // The language of a file that names none; start-up asks the system when it is unset (the
    // tests' fixtures set it, so that a test speaks the same language on every machine).
    std::optional<Language> systemLanguage;
    bool unkept = false;  // the last write failed: the live settings differ from the file
    // Frames until an unkept change is tried again of itself: set when another copy held the
    // folder's lock, which it lets go of in its own time; 0 for no try before the next change.
    int retryIn = 0;
    std::string lastFailure;  // said once on standard error, not at every try
    // A key the keyboard repeats while it is held (an arrow moving a slider): the settings it
    // changes are written once it comes up, not at every repeat.
    int repeatingKey = 0;
};

// What one merged write came to.
struct SettingsMerge {
    bool written = false;
    std::string failure;                // why not, in one line
    Settings merged;                    // what the file holds now when written
    std::vector<std::string> warnings;  // what could not be read of the file as it was
    bool lockBusy = false;              // not written: another copy held the folder's lock
};

// How long a write waits for another copy of the game to let go of the folder's lock, in
// milliseconds. A write holds it for a few milliseconds, a slow disk's a few hundred; one that
// holds it longer is stopped or stuck, and the game does not freeze waiting for it: the change
// waits for a later try instead, and the later tries wait only a moment each.
inline constexpr int settingsLockPatience = 1000;
inline constexpr int settingsLockRetryPatience = 20;

// Writes this copy's changes (`mine` against `file.kept`) over what the file holds at this
// moment, holding an exclusive lock (flock) on the folder of the file's target from the read
// to the rename, so that two copies of the game saving at once each keep the other's changes.
// A lock another copy holds past `patience` milliseconds writes nothing (`lockBusy`).
// `file.kept` is not changed: the caller takes `merged` as the new live and kept settings.
SettingsMerge writeMergedSettings(const SettingsFile& file, const Settings& mine, int patience = settingsLockPatience);
