#pragma once
#include <cstdint>

// The main loop's pacing. Every duration of the game is a count of frames made for 60 frames a
// second, so the loop must run 60 frames a second whatever the display does.
//
// - A display of about 60 Hz with a present that waits for it paces the loop by itself; the
//   pacer keeps out of the way, so each frame meets exactly one refresh.
// - A faster display (75, 120, 144 Hz and up, or variable refresh reporting its top rate)
//   would run the game that many times too fast: the pacer holds each frame to a 1/60 s
//   schedule by the clock, and the present then waits for the first refresh after it.
// - A present that does not wait at all (no vertical sync, a software renderer behind a driver
//   that ignores it) is found by measuring, as it has no rate to go by: frames well under
//   1/60 s in a row switch the clock on (as many held back switch it off), and so does a second of frames that are a little
//   short on average (SDL's stand-in for vertical sync waits 16 ms).
// - A slower display (50 Hz) cannot show 60 frames a second; waiting for it would slow the game
//   to 50. There vertical sync is turned off and the clock paces at 60: the game keeps its
//   speed and a sixth of the frames is never shown whole (see docs/display.md).
//
// The schedule is kept in deadlines 1/60 s apart, so a present's wait or a slow frame does not
// add up: the average stays 1/60 s. A loop that falls more than a frame behind starts afresh
// rather than rush through the frames it missed. Frame tests call runFrame directly and are
// never paced.
struct Pacer {
    double framePeriodSeconds = 1.0 / 60.0;  // the game's frame; short only in tests
    int refreshRate = 0;     // the display's, in Hz; 0 when unknown
    int quickFrames = 0;     // frames in a row that took well under a game frame
    int heldFrames = 0;      // frames in a row that did not
    bool presentTooQuick = false;  // what the measuring found: presents do not hold frames to 1/60 s
    double averagedSeconds = 0;  // the frames measured so far of the second being averaged
    int averagedFrames = 0;
    bool pacing = false;     // whether the clock holds frames back
    double nextDeadline = 0;  // seconds on the pacer's clock
    double lastReturn = -1;   // when the last frame's wait ended; negative before the first

    // Called after every frame: measures it, then waits if pacing.
    void afterFrame();
    // The decision and the schedule without a clock of their own: `now` is when the frame ended
    // (after its present). Returns the time to wait until, `now` or earlier for no wait.
    double frameEnded(double now);
    // Where the frame's wait ended, which is where the next frame's measure starts.
    void waitEnded(double now) { lastReturn = now; }
    // The measuring alone, given how long a frame took without the pacer's wait.
    void noteFrame(double frameSeconds);
    // A new display rate (the window moved, or went full screen on another display).
    void setRefreshRate(int hz);
};

// How a display's rate is treated: about 60 Hz (or unknown) leaves pacing to a waiting present,
// faster and slower ones are always paced by the clock.
enum class DisplaySpeed { aboutSixty, faster, slower };
DisplaySpeed displaySpeed(int refreshRate);

// Whether presents should wait for the display: not on a display slower than the game.
bool presentShouldWait(int refreshRate);

// The display's refresh period, 60 Hz when it is unknown.
double refreshPeriodSeconds(int refreshRate);

// A browser calls the page's frame before each repaint, at its display's rate, whatever that
// is: the game's 60 frames a second are kept by a schedule of deadlines 1/60 s apart, and each
// call runs the game frames that have come due by then. On a 120 Hz display every second call
// runs one and the others none; on a 50 Hz one a call now and then runs two, one of which is
// never shown (as on the desktop, docs/display.md); a browser that draws only 30 or 20 frames
// a second (a large canvas on a software renderer) gets two or three a call, so the world keeps
// its speed. The deadlines keep their own schedule, as the desktop's pacer keeps its own: a
// call that comes late takes the frames it missed on the next, and the average stays 1/60 s,
// never faster. A call comes a little early or late around its refresh, so one up to a
// quarter of a frame early counts as on time. A page that was hidden (the browser stops
// calling) or stalled, with more due than one call may run, starts afresh rather than rush
// through the frames it missed.
struct FrameSchedule {
    double framePeriodSeconds = 1.0 / 60.0;
    double nextDue = -1;  // seconds on the caller's clock; negative before the first call

    // How many game frames to run on a call at `now`: 0 up to mostFramesPerCall.
    int framesDue(double now);
};

// Four frames a call catch up a browser drawing down to 15 frames a second; more due than
// that comes after a stall or a hidden page, not from a slow display.
inline constexpr int mostFramesPerCall = 4;
