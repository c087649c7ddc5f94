#include "play/settings_step.h"

#include <cstdio>

#include "play/game.h"

void warnLine(const std::string& text)
{
    std::fprintf(stderr, "quendrath: warning: %s\n", text.c_str());
}

void readSettingsAtStart(Game& game)
{
    SettingsFile& file = game.settingsFile;
    file.path = settingsFilePath();
    if (file.path.empty()) {
        warnLine("neither XDG_CONFIG_HOME nor HOME names an absolute folder: settings are not kept");
    } else {
        const SettingsRead read = readSettingsFile(file.path);
        for (const std::string& warning : read.warnings) {
            warnLine(warning);
        }
        game.settings = read.settings;
    }
    file.kept = game.settings;
    if (file.fullscreenForThisRun) {
        game.settings.fullscreen = *file.fullscreenForThisRun;
    }
    file.seen = game.settings;
}

void keepSettings(Game& game)
{
    SettingsFile& file = game.settingsFile;
    if (game.settings == file.seen) {
        return;
    }
    if (game.settings.fullscreen != file.seen.fullscreen) {
        file.fullscreenForThisRun.reset();
    }
    file.seen = game.settings;
    Settings toKeep = game.settings;
    if (file.fullscreenForThisRun) {
        toKeep.fullscreen = file.kept.fullscreen;
    }
    if (toKeep == file.kept || file.path.empty()) {
        return;
    }
    std::string failure;
    if (writeSettingsFile(file.path, formatSettings(toKeep), failure)) {
        file.kept = toKeep;
    } else {
        warnLine(failure + "; the change holds for this run only");
    }
}
