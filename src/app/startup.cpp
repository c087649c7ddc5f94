// Start-up and shutdown. The order of start-up is fixed: later steps rely on the renderer
// and the window existing when they run.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/lifecycle.h"
#include "app/replay.h"
#include "gfx/renderer.h"
#include "gfx/renderer_choice.h"
#include "gfx/sdl_handles.h"
#include "gfx/text_label.h"
#include "gfx/window_size.h"
#include "core/atomic_file.h"
#include "core/stale_temporaries.h"
#include "core/warning.h"
#include "play/gamepad_step.h"
#include "play/language_step.h"
#include "play/modes.h"
#include "play/display_step.h"
#include "play/settings_file_step.h"
#include "platform/file_edge.h"
#include "platform/program_folder.h"
#include "save/save_file.h"
#include "ui/texts.h"
#include "world/warps.h"

namespace {


// Undoes what start-up made before it had to stop; the caller only reports.
bool giveUp(Game& game, std::string& failure, const std::string& reason)
{
    failure = reason + (SDL_GetError()[0] != '\0' ? std::string(": ") + SDL_GetError() : std::string());
    if (gRenderer != nullptr) {
        SDL_DestroyRenderer(gRenderer);
        gRenderer = nullptr;
    }
    if (game.window != nullptr) {
        SDL_DestroyWindow(game.window);
        game.window = nullptr;
    }
    forgetGameFont();
    TTF_Quit();
    SDL_Quit();
    return false;
}

// With no display SDL falls back to a driver that draws into memory, and the game would run
// unseen on a core. Only a driver asked for by name (the frame tests ask for "dummy") may be one.
bool landedWithoutScreen()
{
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && asked[0] != '\0') {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

void makeCursorsAndIcon(Game& game)
{
    game.cursors.defaultCursor = makeCursor("data/img/cursor.png", &game.cursors.defaultPicture);
    setCursor(game.cursors, CursorKind::standard);
    if (const SurfaceHandle icon{IMG_Load("data/img/icon.png")}) {
        SDL_SetWindowIcon(game.window, icon.get());
    } else {
        warn(std::string("cannot read picture data/img/icon.png: ") + IMG_GetError());
    }
    game.cursors.attackCursor = makeCursor("data/img/cursor_attack.png", &game.cursors.attackPicture);
    game.cursors.noWayCursor = makeCursor("data/img/cursor_noway.png", &game.cursors.noWayPicture);
}

void openAudio(Game& game)
{
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) != 0) {
        // Without a device nothing can be loaded either (the mixer would call the music file
        // an unrecognized format): one line that says what is missing, then the game plays on.
        warn(std::string("no audio device, playing silent: ") + Mix_GetError());
        return;
    }
    game.audio.menuMusic = Mix_LoadMUS("data/audio/Sorvaline.ogg");
    if (game.audio.menuMusic == nullptr) {
        warn(std::string("cannot read music data/audio/Sorvaline.ogg: ") + Mix_GetError());
    }
    game.audio.clickSound = loadSoundAtItsSize("data/audio/sfx_button.wav");
    Mix_VolumeMusic(game.settings.musicVolume);
    if (game.audio.clickSound != nullptr) {
        Mix_VolumeChunk(game.audio.clickSound, game.settings.soundVolume);
    }
}

// A kill in the middle of a save (the OOM killer, a power cut) leaves the save's temporary file
// behind; every such kill would add one. Only the game's own names are looked at: beside the
// slots, and beside the file a slot that is a link leads to, where its saves are written.
void removeStaleSaveTemporaries(const std::string& folder)
{
    std::vector<std::string> names;
    for (int slot = autosaveSlot; slot < slotCount; ++slot) {
        names.push_back(slotFileName(slot));
    }
    for (const std::string& name : removeStaleTemporaries(folder, names)) {
        warn("removed " + pathInFolder(folder, name) + ", left behind by an interrupted save");
    }
    for (int slot = autosaveSlot; slot < slotCount; ++slot) {
        const std::string path = slotFilePath(folder, slot);
        std::string ignored;
        const std::string target = writeTargetOf(path, ignored);
        if (target.empty() || target == path) {
            continue;
        }
        const std::filesystem::path written = pathFromText(target);
        const std::string targetFolder = textFromPath(written.parent_path());
        for (const std::string& name : removeStaleTemporaries(targetFolder, {textFromPath(written.filename())})) {
            warn("removed " + pathInFolder(targetFolder, name) + ", left behind by an interrupted save");
        }
    }
}

}  // namespace

bool startGame(Game& game, std::string& failure)
{
    game.state.running = true;
    // Everything the game shows lives under data/, read relative to where it is started.
    std::error_code ignored;
    if (!std::filesystem::is_directory("data", ignored)) {
#ifdef _WIN32
        failure = "no data\\ folder beside quendrath.exe in " + programFolder() +
                  ": unpack the whole zip and start quendrath.exe where it was unpacked";
#else
        failure = "no data/ folder in " + textFromPath(std::filesystem::current_path(ignored)) +
                  ": start Quendrath from the folder that holds data/";
#endif
        return false;
    }
    // On Windows the slots live in the player's folder, %APPDATA%\Quendrath.
    if (game.saveFolder == defaultSaveFolder) {
        game.saveFolder = playerFolder(defaultSaveFolder);
    }
    removeStaleSaveTemporaries(game.saveFolder);
    readSettingsAtStart(game);
    takeReplaySettings(game);
    // The music and the ambience loops are Ogg Vorbis.
    Mix_Init(MIX_INIT_OGG);
    TTF_Init();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return giveUp(game, failure, "cannot start the video layer");
    }
    if (landedWithoutScreen()) {
        const char* display = SDL_getenv("DISPLAY");
        const std::string why = display != nullptr && display[0] != '\0'
                                    ? std::string("display ") + display + " does not open"
                                    : std::string("DISPLAY is not set");
        const std::string driver = SDL_GetCurrentVideoDriver();
        SDL_ClearError();
        return giveUp(game, failure,
                      "no display to open the window on (" + why + "; SDL fell back to its " + driver + " driver)");
    }
    // Asked before the game's window opens: OpenGL's probe has a hidden window of its own.
    const std::optional<RendererChoice> forThisRun = game.settingsFile.rendererForThisRun;
    game.rendererPick = pickRenderer(forThisRun.value_or(game.settings.renderer), forThisRun.has_value());
    const WindowSize size = firstWindowSize();
    game.window = SDL_CreateWindow("Quendrath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (game.window == nullptr) {
        return giveUp(game, failure, "cannot open the 800 x 600 window");
    }
    keepWindowInWorkArea(game.window);
    gRenderer = createPickedRenderer(game.window, game.rendererPick);
    if (gRenderer == nullptr) {
        return giveUp(game, failure, "cannot create a renderer for the window");
    }
    game.settingsPanel.running = game.rendererPick;
    game.settingsPanel.settingAtStart = game.settings.renderer;
    if (game.verbose) {
        std::fprintf(stderr, "quendrath: renderer: %s, %s path (%s)\n", rendererName(gRenderer).c_str(),
                     game.rendererPick.software ? "software" : "GPU", game.rendererPick.why.c_str());
    }
    // Controllers are a help, not a need: without them the mouse and the keys play the whole
    // game. Those plugged in already are announced as added by the first frame's events.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        warn(std::string("no game controllers: ") + SDL_GetError());
    }
    // Without target textures the game draws straight into the window, unscaled.
    makeScreen(game.screen, game.window);
    applyScaling(game);
    if (game.settings.fullscreen) {
        applyFullscreen(game);
    }
    makeCursorsAndIcon(game);
    game.input = InputState{};
    startAtTitle(game);
    openAudio(game);
    game.menu.colorLevel = 255;
    // Only the title's own pictures: play's come later (play/play_pictures.h).
    loadMainMenu(game.menu);
    // Russian is what the menu loads; another language replaces its worded pictures and texts
    // afterwards, so start-up reads the same files in the same order in every language.
    if (game.settings.language != Language::russian) {
        applyLanguage(game, game.settings.language);
    }
    game.route.clear();
    return true;
}

void shutdownGame(Game& game)
{
    finishRecording(game);
    keepSettingsAtExit(game);
    closeGamepads(game);
    // Nothing more is heard: the mixer goes on mixing silence until the process ends.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    destroyScreen(game.screen);
    freeCursorPictures(game.cursors);
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
    SDL_DestroyWindow(game.window);
    game.window = nullptr;
    forgetGameFont();
    TTF_Quit();
    forgetWarningsSaid();
    // Everything but the audio. SDL closes an audio device by letting its thread play two more
    // buffers first (2 x 2048 samples, 93 ms at 44.1 kHz) and waiting for it, which was most
    // of the time between a window close and the end of the process. The device is left open
    // for the process's end to close, as the mixer, the music and the sounds already are.
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~static_cast<Uint32>(SDL_INIT_AUDIO));
}
