// The browser's loop: the page calls a frame before each repaint (requestAnimationFrame), at
// the display's rate, and the schedule turns those calls into 60 game frames a second.
#include <emscripten.h>
#include <sys/stat.h>

#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/pacing.h"
#include "play/display_step.h"

namespace {

// The game from the hand-over to the frame in which it ends; the calls have no other way to
// reach it.
std::unique_ptr<Game> liveGame;
FrameSchedule schedule;
bool firstFrameShown = false;
int framesRun = 0;

// The page (web/index.html) says the game has ended and the tab can be closed, as nothing
// else would change on screen.
EM_JS(void, tellPageGameEnded, (), {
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

void browserFrame()
{
    Game& game = *liveGame;
    const int due = schedule.framesDue(emscripten_get_now() / 1000.0);
    for (int n = 0; n < due && game.state.running; ++n) {
        runFrame(game);
        ++framesRun;
    }
    if (due > 0 && !firstFrameShown) {
        firstFrameShown = true;
        tellPageFrameShown();
    }
    if (!game.state.running) {
        emscripten_cancel_main_loop();
        shutdownGame(game);
        liveGame.reset();
        tellPageGameEnded();
    }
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

void prepareProcess()
{
    umask(022);
}

void runUntilQuit(std::unique_ptr<Game> game)
{
    liveGame = std::move(game);
    // 0 frames a second: the browser's own repaint rate. Not an endless loop: main returns and
    // the page keeps calling.
    emscripten_set_main_loop(browserFrame, 0, 0);
}
