#include "play/settings_step.h"

#include <SDL_mixer.h>

#include "core/warning.h"
#include "play/bindings_step.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "save/lasting_storage.h"

namespace {

// The pictures and labels of the additions load on the first frame, not in start-up, whose
// files and their order stay as they were.
void loadAdditions(Game& game)
{
    if (!game.settingsPanel.loaded) {
        const Texts& texts = textsFor(game.hud.language);
        loadSettingsPanel(game.settingsPanel, texts);
        loadHelpOverlay(game.help, texts, game.settings.keys);
        loadVolumeIndicator(game.volumeIndicator, texts);
        game.volumeIndicator.lastMusic = game.settings.musicVolume;
        game.volumeIndicator.lastSound = game.settings.soundVolume;
        game.volumeIndicator.lastMuted = game.state.muted;
    }
}

void applySound(Game& game)
{
    const bool silent = game.state.muted || (game.state.inBackground && game.settings.silentInBackground);
    const int music = silent ? 0 : game.settings.musicVolume;
    const int sound = silent ? 0 : game.settings.soundVolume;
    if (music != game.audio.musicVolume) {
        Mix_VolumeMusic(music);
        game.audio.musicVolume = music;
    }
    if (sound != game.audio.soundVolume && game.audio.clickSound != nullptr) {
        Mix_VolumeChunk(game.audio.clickSound, sound);
        game.audio.soundVolume = sound;
    }
}

}  // namespace

void readSettingsAtStart(Game& game)
{
    SettingsFile& file = game.settingsFile;
    file.path = settingsFilePath();
    if (file.path.empty()) {
        warn("neither XDG_CONFIG_HOME nor HOME names an absolute folder: settings are not kept");
    } else {
        const SettingsRead read = readSettingsFile(file.path);
        for (const std::string& warning : read.warnings) {
            warn(warning);
        }
        game.settings = read.settings;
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

void keepSettings(Game& game)
{
    SettingsFile& file = game.settingsFile;
    if (game.settings == file.seen) {
        return;
    }
    if (game.settings.fullscreen != file.seen.fullscreen) {
        file.fullscreenForThisRun.reset();
    }
    if (game.settings.language != file.seen.language) {
        file.languageForThisRun.reset();
    }
    file.seen = game.settings;
    Settings toKeep = game.settings;
    if (file.fullscreenForThisRun) {
        toKeep.fullscreen = file.kept.fullscreen;
    }
    if (file.languageForThisRun) {
        toKeep.language = file.kept.language;
    }
    if (toKeep == file.kept || file.path.empty()) {
        return;
    }
    std::string failure;
    if (writeSettingsFile(file.path, formatSettings(toKeep), failure)) {
        file.kept = toKeep;
        keepWrites();
    } else {
        warn(failure + "; the change holds for this run only");
    }
}

bool menuCovered(const Game& game)
{
    return game.state.helpOpen || bindingsPageOpen(game);
}

PointerView menuPointer(const Game& game)
{
    if (menuCovered(game)) {
        return PointerView{};
    }
    return pointerView(game.input);
}

void menuSettingsStep(Game& game, bool mainMenu)
{
    loadAdditions(game);
    InputState& input = game.input;
    if (mainMenu) {
        drawHelpHint(game.help);
    }
    if (game.state.helpOpen) {
        game.settingsPanel.gear.normal.draw();
        return;
    }
    if (!game.state.settingsOpen) {
        if (game.settingsPanel.gear.show(pointerView(input))) {
            game.state.settingsOpen = true;
            input.panelKeys.clear();
            usePress(input, Action::click);
            playClick(game.audio);
        }
        return;
    }
    // The gear closes what it opened.
    if (game.settingsPanel.gear.show(pointerView(input))) {
        game.state.settingsOpen = false;
        usePress(input, Action::click);
        playClick(game.audio);
        return;
    }
    // The key bindings page stands in the panel's place while it is open.
    if (bindingsPageStep(game)) {
        input.panelKeys.clear();
        return;
    }
    const bool wasFullscreen = game.settings.fullscreen;
    const bool wasWholeNumber = game.settings.wholeNumberScaling;
    applyPanelKeys(game.settingsPanel, game.settings, input.panelKeys);
    input.panelKeys.clear();
    bool acted = false;
    const PanelResult result =
        showSettingsPanel(game.settingsPanel, game.settings, pointerView(input), acted);
    if (acted) {
        usePress(input, Action::click);
        playClick(game.audio);
    }
    // The window follows the two display rows at once, as it follows F11; the frame's picture
    // is drawn at 800 x 600 whatever the window does, and the present shows it at the new fit.
    if (game.settings.fullscreen != wasFullscreen) {
        applyFullscreen(game);
    }
    if (game.settings.wholeNumberScaling != wasWholeNumber) {
        applyScaling(game);
    }
    // A language picked in the panel shows from the next frame on, pictures and all.
    if (game.settings.language != game.hud.language) {
        applyLanguage(game, game.settings.language);
    }
    if (result == PanelResult::close) {
        game.state.settingsOpen = false;
    }
}

void overlaysStep(Game& game)
{
    loadAdditions(game);
    // The panel lives in the menus only: leaving them (New game, Save) closes it.
    if (game.state.settingsOpen && !game.state.inMenu && !(game.state.playing && game.state.paused)) {
        game.state.settingsOpen = false;
    }
    if (!game.state.settingsOpen) {
        game.input.panelKeys.clear();
        closeBindingsPage(game);
    }
    applySound(game);
    if (game.state.helpOpen) {
        if (game.state.gameOver) {
            game.state.helpOpen = false;
        } else {
            // Keys bound on the bindings page (or read from the file) show the next time the
            // help is drawn.
            if (game.help.shownKeys != game.settings.keys) {
                labelHelpOverlay(game.help, textsFor(game.hud.language), game.settings.keys);
            }
            drawHelpOverlay(game.help);
            usePress(game.input, Action::click);
        }
    }
    noteVolumes(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume, game.state.muted);
    stepVolumeIndicator(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume,
                        game.state.muted);
}
