// The browser's loop: the page calls a frame before each repaint (requestAnimationFrame), at
// the display's rate, and the schedule turns those calls into 60 game frames a second. The
// page (web/index.html, web/page.js) also calls in between frames: a page hidden or left, the
// browser leaving full screen, and for each key whether the game takes it.
#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/events.h"
#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/pacing.h"
#include "app/replay.h"
#include "play/carry_step.h"
#include "play/display_step.h"
#include "play/play_pictures.h"
#include "play/save_step.h"
#include "play/settings_file_step.h"
#include "ui/key_names.h"

namespace {

// The game from the hand-over to the frame in which it ends; the calls have no other way to
// reach it.
std::unique_ptr<Game> liveGame;
FrameSchedule schedule;
bool firstFrameShown = false;
int framesRun = 0;
// Whether the key event SDL made of the browser's latest key event is the game's: the page
// keeps the browser's own action from it only then (quendrathKeyTaken).
bool keyTaken = false;
KeyBindings helpLineKeys;  // the bindings the page's help line was written for
bool helpLineForTouch = false;  // or the touch controls it was written for
Language helpLineLanguage = Language::english;  // and in which language
bool helpLineWritten = false;

// The page (web/index.html) says the game has ended and the tab can be closed, as nothing
// else would change on screen.
EM_JS(void, tellPageGameEnded, (), {
    Module["framesEnded"] = true;
    if (Module["onGameEnded"]) {
        Module["onGameEnded"]();
    }
});

// The page takes its loading line away once the first frame is on the canvas.
EM_JS(void, tellPageFrameShown, (), {
    if (Module["onFirstFrame"]) {
        Module["onFirstFrame"]();
    }
});

// The line under the game names the keys as bound.
EM_JS(void, tellPageHelpLine, (const char* line), {
    if (Module["onHelpLine"]) {
        Module["onHelpLine"](UTF8ToString(line));
    }
});

// SDL turns the browser's events into its own as they come, between frames. Keys: a Ctrl, Alt
// or system-key combination the game does not take is the browser's alone, so the game does
// not act on its press either (Ctrl+I opens no inventory); every other key reaches the game,
// and only those it takes are kept from the browser. The close of the page (beforeunload, which SDL
// turns into "terminating") is no end of the game here: the page may come back from the
// browser's back-forward cache, and the autosave is written on pagehide instead.
int SDLCALL filterBrowserEvents(void*, SDL_Event* event)
{
    switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!liveGame) {
            return 1;
        }
        keyTaken = gameTakesKey(*liveGame, event->key.keysym);
        return keyTaken || event->type == SDL_KEYUP || (event->key.keysym.mod & (KMOD_CTRL | KMOD_GUI | KMOD_ALT)) == 0 ? 1 : 0;
    case SDL_APP_TERMINATING:
        return 0;
    default:
        return 1;
    }
}

void writeHelpLine(const Game& game)
{
    if (helpLineWritten && helpLineKeys == game.settings.keys && helpLineForTouch == game.touch.shown &&
        helpLineLanguage == game.settings.language) {
        return;
    }
    helpLineWritten = true;
    helpLineKeys = game.settings.keys;
    helpLineForTouch = game.touch.shown;
    helpLineLanguage = game.settings.language;
    tellPageHelpLine((helpLineForTouch ? pageTouchHelpLine(helpLineLanguage) : pageHelpLine(helpLineKeys, helpLineLanguage))
                         .c_str());
}

// A --check's final state, for the page to compare or show.
EM_JS(void, tellPageReplayChecked, (const char* text), {
    Module["framesEnded"] = true;
    if (Module["onReplayChecked"]) {
        Module["onReplayChecked"](UTF8ToString(text));
    }
});

// SDL's software path draws into a picture of the window's size in page pixels and puts it in
// the canvas's top left: the page keeps that canvas at one pixel to a page pixel (web/page.js),
// and the resize makes SDL take that density before the first frame is drawn.
EM_JS(void, tellPageDrawsInSoftware, (), {
    Module["drawsInSoftware"] = true;
    window.dispatchEvent(new Event("resize"));
});

// How long one call may run a replay's frames at its fastest speed: the rest of the display's
// frame is the browser's, to show the picture and take the viewer's keys.
constexpr double fastestReplayMilliseconds = 12;

// One of the schedule's frames: a replay offering to take over stands still instead.
void runOneFrame(Game& game)
{
    if (replayOfferOpen(game)) {
        holdReplayOffer(game);
        return;
    }
    runFrame(game);
    ++framesRun;
}

// The frames due now: the schedule's, times a replay's speed (2x, 4x), or as many as fit in a
// part of this call at the fastest; a --check stops at the replay's last frame.
void runDueFrames(Game& game, int due)
{
    const bool replaying = game.replay.mode == ReplaySession::Mode::playing && !replayOfferOpen(game);
    if (replaying && game.replay.speed == 0) {
        const double started = emscripten_get_now();
        while (game.state.running && !replayCheckEnded(game) && game.replay.mode == ReplaySession::Mode::playing &&
               !replayOfferOpen(game) && emscripten_get_now() - started < fastestReplayMilliseconds) {
            runOneFrame(game);
        }
        return;
    }
    const int frames = replaying ? due * game.replay.speed : due;
    for (int n = 0; n < frames && game.state.running && !replayCheckEnded(game); ++n) {
        runOneFrame(game);
    }
}

void browserFrame()
{
    Game& game = *liveGame;
    const int due = schedule.framesDue(emscripten_get_now() / 1000.0);
    runDueFrames(game, due);
    if (due > 0 && !firstFrameShown) {
        firstFrameShown = true;
        tellPageFrameShown();
    }
    if (replayCheckEnded(game)) {
        // As the desktop's check prints it, on the page's console too. Nothing more is played,
        // and the game is left as it stands, so its last picture stays on the canvas.
        // A replay that ends in the title reads the hero and the elves as play's start makes them.
        makePlayPictures(game);
        const std::string text = finalStateText(game);
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        emscripten_cancel_main_loop();
        tellPageReplayChecked(text.c_str());
        return;
    }
    if (!game.state.running) {
        emscripten_cancel_main_loop();
        SDL_SetEventFilter(nullptr, nullptr);
        shutdownGame(game);
        liveGame.reset();
        tellPageGameEnded();
        return;
    }
    writeHelpLine(game);
}

}  // namespace

// The page's full screen button: what F11 does. The page calls it on the button's press, so the
// browser's request goes out with the release, while it still counts as the player's gesture.
extern "C" EMSCRIPTEN_KEEPALIVE void quendrathToggleFullScreen()
{
    if (liveGame) {
        toggleFullscreen(*liveGame);
    }
}

// The game frames run so far, for tools/web_bench.sh to count the game's rate by.
extern "C" EMSCRIPTEN_KEEPALIVE int quendrathFramesRun()
{
    return framesRun;
}

// Asked by the page for each key event, after SDL has had it: 1 when the game took the key,
// so the browser's own action is kept from it. Asking forgets the answer, so a key SDL makes
// nothing of is never mistaken for the one before it.
extern "C" EMSCRIPTEN_KEEPALIVE int quendrathKeyTaken()
{
    const bool taken = keyTaken;
    keyTaken = false;
    return taken ? 1 : 0;
}

// The page is hidden (another tab, the phone's home screen, the tab closing) or left: the
// browser may never call a frame again, so the autosave and the settings are written now and
// the browser is asked to keep them, as Exit does.
extern "C" EMSCRIPTEN_KEEPALIVE void quendrathKeepProgress()
{
    if (liveGame) {
        autosaveOnHiding(*liveGame);
        keepSettingsAtExit(*liveGame);
    }
}

// The browser left full screen by itself (Esc, its own controls), not at the game's request.
extern "C" EMSCRIPTEN_KEEPALIVE void quendrathLeftFullScreen()
{
    if (liveGame) {
        fullscreenLeftBySystem(*liveGame);
    }
}

// The file the page's picker gave for Import (web/index.html, after the game's Import entry
// asked for it): its name, UTF-8, and its bytes as read, at most one past the largest file of
// saves. The game asks its question, or says why the file is refused.
extern "C" EMSCRIPTEN_KEEPALIVE void quendrathOfferImport(const char* bytes, int length, const char* name)
{
    if (!liveGame || bytes == nullptr || length < 0 || name == nullptr) {
        return;
    }
    offerImport(*liveGame, name, std::string_view(bytes, static_cast<size_t>(length)));
}

void prepareProcess()
{
    umask(022);
    // Keys only while the canvas has the focus: elsewhere on the page (the full screen
    // button, the browser's own bar) they are the browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
}

int runReplayCheck(std::unique_ptr<Game> game, bool, int)
{
    // The page's calls play it at the replay's own speed, and browserFrame reports its end.
    runUntilQuit(std::move(game));
    return 0;
}

void runUntilQuit(std::unique_ptr<Game> game)
{
    liveGame = std::move(game);
    if (liveGame->rendererPick.software) {
        tellPageDrawsInSoftware();
    }
    SDL_SetEventFilter(filterBrowserEvents, nullptr);
    // 0 frames a second: the browser's own repaint rate. Not an endless loop: main returns and
    // the page keeps calling.
    emscripten_set_main_loop(browserFrame, 0, 0);
}
