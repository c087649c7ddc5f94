#include "app/pacing.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

namespace {

// A frame done in less than three quarters of the game's frame was not held back by the
// display. A run of them is needed before the clock starts, so a few quick frames (a missed
// refresh caught up) do not switch it on; a run of frames held back switches it off again,
// so that a busy second does not undo it.
constexpr int framesInARun = 30;
constexpr double quickShareOfPeriod = 0.75;

// A present that waits, but less than a game frame: SDL's stand-in for vertical sync where the
// driver has none counts whole milliseconds and waits 16 of them for 16.67, which runs the
// game 4 % fast. No single frame is quick enough to tell, so a second's worth of the frames
// that were held back is averaged; under 98 % of the game's frame switches the clock on. A
// 60 Hz display that truly waits averages its own period, 1/60 s within a tenth of a percent.
constexpr int framesAveraged = 60;
constexpr double averageShareOfPeriod = 0.98;

// Rates a 60 Hz display may report: 59.94 Hz modes come out as 59 on some systems. Below this
// the display is one of the slower ones (50 Hz television rates, 30 Hz panels).
constexpr int lowestRateAboutSixty = 56;

double secondsNow()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DisplaySpeed displaySpeed(int refreshRate)
{
    if (refreshRate > 60) {
        return DisplaySpeed::faster;
    }
    if (refreshRate > 0 && refreshRate < lowestRateAboutSixty) {
        return DisplaySpeed::slower;
    }
    return DisplaySpeed::aboutSixty;
}

bool presentShouldWait(int refreshRate)
{
    return displaySpeed(refreshRate) != DisplaySpeed::slower;
}

double refreshPeriodSeconds(int refreshRate)
{
    return 1.0 / (refreshRate > 0 ? refreshRate : 60);
}

void Pacer::noteFrame(double frameSeconds)
{
    const bool quick = frameSeconds < framePeriodSeconds * quickShareOfPeriod;
    quickFrames = quick ? std::min(quickFrames + 1, framesInARun) : 0;
    heldFrames = quick ? 0 : std::min(heldFrames + 1, framesInARun);
    if (!quick) {
        averagedSeconds += frameSeconds;
        averagedFrames += 1;
    }
    if (quickFrames == framesInARun) {
        presentTooQuick = true;
    } else if (heldFrames == framesInARun) {
        presentTooQuick = false;
    }
    if (averagedFrames == framesAveraged) {
        if (averagedSeconds < framesAveraged * framePeriodSeconds * averageShareOfPeriod) {
            presentTooQuick = true;
            heldFrames = 0;  // these held frames are the ones found too short
        }
        averagedSeconds = 0;
        averagedFrames = 0;
    }
    setRefreshRate(refreshRate);
}

void Pacer::setRefreshRate(int hz)
{
    refreshRate = hz;
    pacing = displaySpeed(refreshRate) != DisplaySpeed::aboutSixty || presentTooQuick;
}

double Pacer::frameEnded(double now)
{
    const bool wasPacing = pacing;
    if (lastReturn >= 0) {
        noteFrame(now - lastReturn);
    } else {
        setRefreshRate(refreshRate);
    }
    if (!pacing) {
        return now;
    }
    if (!wasPacing || now > nextDeadline + framePeriodSeconds) {
        // Start afresh rather than rush to catch up; a whole frame from now, so that a present
        // which waits a little (SDL's stand-in) finds its time passed and does not wait again.
        nextDeadline = now + framePeriodSeconds;
    }
    const double deadline = nextDeadline;
    nextDeadline += framePeriodSeconds;
    return deadline;
}

void Pacer::afterFrame()
{
    const double deadline = frameEnded(secondsNow());
    // One reading of the clock per pass: read twice, the deadline can fall between the two
    // readings and the time left comes out negative.
    // Slept to the nanosecond rather than by SDL_Delay's whole milliseconds and a spin for the
    // rest: the spin cost a millisecond or two of a core every frame. A sleep that ends a little
    // late delays this frame only, since the deadlines keep their own schedule.
    for (double now = secondsNow(); now < deadline; now = secondsNow()) {
        const double left = deadline - now;
        timespec pause{};
        pause.tv_sec = static_cast<time_t>(left);
        pause.tv_nsec = static_cast<long>((left - static_cast<double>(pause.tv_sec)) * 1e9);
        nanosleep(&pause, nullptr);
    }
    waitEnded(secondsNow());
}

namespace {

constexpr double earlyShareOfPeriod = 0.25;

}  // namespace

int FrameSchedule::framesDue(double now)
{
    const double early = framePeriodSeconds * earlyShareOfPeriod;
    if (nextDue < 0 || now >= nextDue + framePeriodSeconds * mostFramesPerCall - early) {
        // More due than one call runs: the first call, or one after a stall. One frame now,
        // the next a whole frame on.
        nextDue = now;
    }
    int due = 0;
    while (now >= nextDue - early) {
        ++due;
        nextDue += framePeriodSeconds;
    }
    return due;
}
