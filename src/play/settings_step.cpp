#include "play/settings_step.h"

#include <SDL_mixer.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/stale_temporaries.h"
#include "core/system_language.h"
#include "core/warning.h"
#include "play/bindings_step.h"
#include "play/carry_step.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "platform/file_edge.h"
#include "settings/settings_file.h"
#include "play/save_step.h"
#include "play/slots_step.h"
#include "save/lasting_storage.h"

namespace {

// The pictures and labels of the settings panel, the help and the volume plate load on the first
// frame, not in start-up: start-up loads its own fixed list of files in a fixed order.
// One more piece of what the first frame left unbuilt, in the order a player meets them; the
// panel comes last, so that once it is loaded every piece is, as the language and key steps
// expect. False once there is nothing left.
bool buildNextPiece(Game& game, const Texts& texts)
{
    if (!game.audio.playSoundsLoaded) {
        loadPlaySounds(game.audio, game.settings.soundVolume);
    } else if (!game.help.loaded) {
        loadHelpOverlay(game.help, texts, game.settings.keys);
    } else if (!game.volumeIndicator.loaded) {
        loadVolumeIndicator(game.volumeIndicator, texts);
    } else if (!game.settingsPanel.loaded) {
        loadSettingsPanel(game.settingsPanel, texts);
    } else {
        return false;
    }
    return true;
}

// The first frame shows the gear and the help's hint, and only they are made for it. The rest
// is made by a frame that may need it now, all at once: any press (the gear, F1, F2, M, New
// game, Load) or any frame outside the plain menu; else one piece a frame by loadPanelsAhead.
void loadPanels(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (panel.loaded) {
        return;
    }
    const Texts& texts = textsFor(game.hud.language);
    if (!panel.gearLoaded) {
        loadSettingsGear(panel);
        loadHelpHint(game.help, texts, game.settings.keys);
        // The levels a change is told against are the first frame's, whenever the
        // indicator itself is made.
        game.volumeIndicator.lastMusic = game.settings.musicVolume;
        game.volumeIndicator.lastSound = game.settings.soundVolume;
        game.volumeIndicator.lastMuted = game.state.muted;
    }
    const auto& actions = game.input.actions;
    const bool pressed = std::any_of(actions.begin(), actions.end(), [](const ActionState& a) { return a.pressed; });
    if (pressed || !game.state.inTitle() || game.state.settingsOpen || game.state.helpOpen || game.state.slotListOpen) {
        while (buildNextPiece(game, texts)) {
        }
    }
}

// At the end of every frame after the first: one piece, a few milliseconds, well inside the
// pacer's budget beside a menu frame's own drawing.
void loadPanelsAhead(Game& game)
{
    SettingsPanel& panel = game.settingsPanel;
    if (panel.loaded || !panel.gearLoaded) {
        return;
    }
    if (panel.framesSinceGear++ > 0) {
        buildNextPiece(game, textsFor(game.hud.language));
    }
}

void applySound(Game& game)
{
    const bool silent = allSilent(game);
    const int music = silent ? 0 : game.settings.musicVolume;
    const int sound = silent ? 0 : game.settings.soundVolume;
    if (music != game.audio.musicVolume) {
        Mix_VolumeMusic(music);
        game.audio.musicVolume = music;
    }
    if (sound != game.audio.soundVolume) {
        if (game.audio.clickSound != nullptr) {
            Mix_VolumeChunk(game.audio.clickSound, sound);
        }
        setPlaySoundVolume(game.audio, sound);
        game.audio.soundVolume = sound;
    }
}

}  // namespace

std::vector<Action> menuKeys(const Game& game)
{
    std::vector<Action> keys;
    if (menuCovered(game) || game.state.settingsOpen) {
        return keys;
    }
    for (const Action action : {Action::up, Action::down, Action::confirm}) {
        const ActionState& key = game.input.of(action);
        if (key.pressed && !key.used) {
            keys.push_back(action);
        }
    }
    return keys;
}

bool allSilent(const Game& game)
{
    return game.state.muted || (game.state.inBackground && game.settings.silentInBackground);
}

void ambienceStep(Game& game)
{
    if (!game.state.playing() && !game.state.gameOver()) {
        return;
    }
    const int level = allSilent(game) ? 0 : game.settings.musicVolume;
    stepAmbience(game.audio, ambienceOf(game.world.code.bytes.data()), level);
}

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

bool menuCovered(const Game& game)
{
    return game.state.helpOpen || game.state.slotListOpen || game.state.questionOpen || bindingsPageOpen(game);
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
    loadPanels(game);
    InputState& input = game.input;
    if (mainMenu) {
        drawHelpHint(game.help);
    }
    if (game.state.helpOpen || game.state.slotListOpen || game.state.questionOpen) {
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
    const int entryKeyed = applyPanelKeys(game.settingsPanel, game.settings, input.panelKeys);
    input.panelKeys.clear();
    if (entryKeyed == keysEntry) {
        // Enter on the Keys entry opens the page as a press on it does.
        game.bindingsPage.open = true;
        game.bindingsPage.capturingAction = -1;
        playClick(game.audio);
    } else if (entryKeyed != noEntry) {
        playClick(game.audio);
        if (entryKeyed == exportEntry) {
            exportFromMenu(game);
        } else {
            importFromMenu(game);
        }
    }
    carryEntriesUnderPanel(game);
    if (!game.state.settingsOpen) {
        return;  // the question an import asks stands in the panel's place
    }
    bool acted = false;
    const PanelResult result =
        showSettingsPanel(game.settingsPanel, game.settings, pointerView(input), input.of(Action::click).held, acted);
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
    } else {
        drawSaveFolder(game);
    }
}

void overlaysStep(Game& game)
{
    loadPanels(game);
    loadPanelsAhead(game);
    nameBoundKeys(game);
    // The panel lives in the menus only: leaving them (New game, Save) closes it.
    if (game.state.settingsOpen && !game.state.inTitle() && !(game.state.playing() && game.state.paused)) {
        game.state.settingsOpen = false;
    }
    if (!game.state.settingsOpen) {
        game.input.panelKeys.clear();
        closeBindingsPage(game);
    }
    endMenuFrame(game.mainMenuFocus);
    endMenuFrame(game.pauseMenuFocus);
    endMenuFrame(game.gameOverFocus);
    applySound(game);
    // Over play and the menus alike: a settings change the file did not take is said in the
    // menu it was made in.
    noticeWhatWasStored(game);
    game.notice.drawFrame();
    if (game.state.helpOpen) {
        if (game.state.gameOver()) {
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
    // Until it is made, the levels it would compare with are not taken yet (a change of the
    // player's is a press, which makes it at once).
    if (!game.volumeIndicator.loaded) {
        return;
    }
    noteVolumes(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume, game.state.muted);
    stepVolumeIndicator(game.volumeIndicator, game.settings.musicVolume, game.settings.soundVolume,
                        game.state.muted);
}
