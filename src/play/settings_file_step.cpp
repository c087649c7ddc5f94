#include "play/settings_file_step.h"

#include <filesystem>
#include <string>
#include <vector>

#include "core/stale_temporaries.h"
#include "core/system_language.h"
#include "core/warning.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "platform/file_edge.h"
#include "save/lasting_storage.h"
#include "settings/settings_file.h"

void readSettingsAtStart(Game& game)
{
    SettingsFile& file = game.settingsFile;
    // The player's choice in the file wins; without one the game speaks the system's language.
    if (!file.systemLanguage) {
        file.systemLanguage = systemLanguage();
    }
    setDefaultLanguage(*file.systemLanguage);
    game.settings.language = *file.systemLanguage;
    file.path = settingsFilePath();
    if (file.path.empty()) {
        warn("neither XDG_CONFIG_HOME nor HOME names an absolute folder: settings are not kept");
    } else {
        // The first write reads the file again to merge it: what is wrong with it is said once.
        const SettingsRead read = readSettingsFile(file.path);
        for (const std::string& warning : read.warnings) {
            warnOnce(warning);
        }
        game.settings = read.settings;
        // What kills left of earlier writes, beside the file and, for a link, beside the file
        // the writes land in; the game's own names only.
        const std::filesystem::path target = pathFromText(settingsFileTarget(file.path));
        std::vector<std::filesystem::path> files = {pathFromText(file.path)};
        if (target != files.front()) {
            files.push_back(target);
        }
        for (const std::filesystem::path& written : files) {
            const std::string folder = textFromPath(written.parent_path());
            for (const std::string& name : removeStaleTemporaries(folder, {textFromPath(written.filename())})) {
                warn("removed " + pathInFolder(folder, name) + ", left behind by an interrupted write");
            }
        }
    }
    file.kept = game.settings;
    if (file.fullscreenForThisRun) {
        game.settings.fullscreen = *file.fullscreenForThisRun;
    }
    if (file.languageForThisRun) {
        game.settings.language = *file.languageForThisRun;
    }
    file.seen = game.settings;
}

void noteSettingsKey(Game& game, const SDL_Event& event)
{
    int& repeating = game.settingsFile.repeatingKey;
    if (event.type == SDL_KEYDOWN && event.key.repeat != 0) {
        repeating = event.key.keysym.sym;
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == repeating) {
        repeating = 0;
    }
}

namespace {

// Two seconds between the tries of a change that another copy's lock kept out.
constexpr int settingsRetryFrames = 120;

// The settings this copy keeps: the live ones, except a full screen or language choice the
// command line made for this run, which keeps the file's own.
Settings settingsToKeep(const SettingsFile& file, const Settings& live)
{
    Settings toKeep = live;
    if (file.fullscreenForThisRun) {
        toKeep.fullscreen = file.kept.fullscreen;
    }
    if (file.languageForThisRun) {
        toKeep.language = file.kept.language;
    }
    return toKeep;
}

// The merged file's settings taken up by the running game: another copy's change to a key this
// copy left alone shows here too, and the window, the scaling and the language follow at once.
void takeUpMerged(Game& game, const Settings& merged)
{
    SettingsFile& file = game.settingsFile;
    Settings live = merged;
    if (file.fullscreenForThisRun) {
        live.fullscreen = game.settings.fullscreen;
    }
    if (file.languageForThisRun) {
        live.language = game.settings.language;
    }
    const Settings before = game.settings;
    game.settings = live;
    if (live.fullscreen != before.fullscreen) {
        applyFullscreen(game);
    }
    if (live.wholeNumberScaling != before.wholeNumberScaling) {
        applyScaling(game);
    }
    if (live.language != before.language) {
        applyLanguage(game, live.language);
    }
    file.seen = game.settings;
}

// One merged write of what the file does not hold yet. A failure is said on standard error
// and, in a running game, on screen; the change holds and is tried again.
void writeSettings(Game& game, bool onScreen, int lockPatience = settingsLockPatience)
{
    SettingsFile& file = game.settingsFile;
    // The player switching full screen or the language makes that choice theirs, to be kept,
    // whatever the command line chose for this run.
    if (game.settings.fullscreen != file.seen.fullscreen) {
        file.fullscreenForThisRun.reset();
    }
    if (game.settings.language != file.seen.language) {
        file.languageForThisRun.reset();
    }
    file.seen = game.settings;
    const Settings toKeep = settingsToKeep(file, game.settings);
    if (file.path.empty() || toKeep == file.kept) {
        file.unkept = false;
        return;
    }
    const SettingsMerge merge = writeMergedSettings(file, toKeep, lockPatience);
    for (const std::string& warning : merge.warnings) {
        warnOnce(warning);
    }
    if (!merge.written) {
        file.unkept = true;
        file.retryIn = merge.lockBusy ? settingsRetryFrames : 0;
        if (merge.failure != file.lastFailure) {
            warn(merge.failure + "; the change holds for this run only unless a later try succeeds");
            file.lastFailure = merge.failure;
        }
        if (onScreen) {
            game.notice.show(textsFor(game.hud.language).settingsNotKeptNotice, noticeFrames);
        }
        return;
    }
    file.unkept = false;
    file.retryIn = 0;
    file.lastFailure.clear();
    file.kept = merge.merged;
    keepWrites();
    takeUpMerged(game, merge.merged);
}

}  // namespace

void keepSettings(Game& game)
{
    SettingsFile& file = game.settingsFile;
    // A change another copy's lock kept out is tried again of itself, without a new notice.
    if (file.unkept && file.retryIn > 0 && --file.retryIn == 0 && game.settings == file.seen) {
        writeSettings(game, false, settingsLockRetryPatience);
        return;
    }
    // A held key changes a setting at every repeat; the file takes the last of them.
    if (game.settings == file.seen || file.repeatingKey != 0) {
        return;
    }
    writeSettings(game, true);
}

void keepSettingsAtExit(Game& game)
{
    writeSettings(game, false);
}
