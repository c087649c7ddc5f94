#include "app/pacing.h"

#include <SDL.h>

double refreshPeriodSeconds(int refreshRate)
{
    return 1.0 / (refreshRate > 0 ? refreshRate : 60);
}

namespace {

// A frame done in less than three quarters of the period was not held back by the display.
// Some in a row are needed before pacing starts, so a few quick frames (a missed refresh
// caught up) do not switch it on; one slow frame switches it off again.
constexpr int quickFramesBeforePacing = 30;
constexpr double quickShareOfPeriod = 0.75;

}  // namespace

void Pacer::noteFrame(double frameSeconds)
{
    if (frameSeconds < framePeriodSeconds * quickShareOfPeriod) {
        quickFrames = quickFrames < quickFramesBeforePacing ? quickFrames + 1 : quickFrames;
    } else {
        quickFrames = 0;
    }
    pacing = quickFrames >= quickFramesBeforePacing;
}

void Pacer::afterFrame()
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t now = SDL_GetPerformanceCounter();
    const bool wasPacing = pacing;
    if (lastReturnTicks != 0) {
        noteFrame(static_cast<double>(now - lastReturnTicks) / frequency);
    }
    if (pacing) {
        const auto period = static_cast<uint64_t>(framePeriodSeconds * frequency);
        if (!wasPacing || now > nextFrameTicks + period) {
            nextFrameTicks = now + period;  // start afresh rather than rush to catch up
        }
        // One reading of the counter per pass: read twice, the deadline can fall between the
        // two readings and the time left wraps round to a sleep of days.
        for (uint64_t counter = SDL_GetPerformanceCounter(); counter < nextFrameTicks;
             counter = SDL_GetPerformanceCounter()) {
            const uint64_t left = nextFrameTicks - counter;
            const auto milliseconds = static_cast<Uint32>(static_cast<double>(left) * 1000.0 / frequency);
            if (milliseconds > 1) {
                SDL_Delay(milliseconds - 1);
            }
        }
        nextFrameTicks += period;
    }
    lastReturnTicks = SDL_GetPerformanceCounter();
}
