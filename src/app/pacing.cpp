#include "app/pacing.h"

#include <SDL.h>

double refreshPeriodSeconds(int refreshRate)
{
    return 1.0 / (refreshRate > 0 ? refreshRate : 60);
}

namespace {

// A present that returns in less than a quarter of the period did not wait for a refresh.
// Some in a row are needed before pacing starts, so a single fast present (a missed refresh
// caught up) does not switch it on; one slow present switches it off again.
constexpr int quickPresentsBeforePacing = 30;

}  // namespace

void Pacer::afterFrame(const PresentClock& clock)
{
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double presentSeconds = static_cast<double>(clock.lastPresentTicks) / frequency;
    if (presentSeconds < framePeriodSeconds / 4) {
        quickPresents = quickPresents < quickPresentsBeforePacing ? quickPresents + 1 : quickPresents;
    } else {
        quickPresents = 0;
    }
    const bool wasPacing = pacing;
    pacing = quickPresents >= quickPresentsBeforePacing;
    if (!pacing) {
        return;
    }
    const uint64_t period = static_cast<uint64_t>(framePeriodSeconds * frequency);
    const uint64_t now = SDL_GetPerformanceCounter();
    if (!wasPacing || now > nextFrameTicks + period) {
        nextFrameTicks = now + period;  // start afresh rather than rush to catch up
    }
    // One reading of the counter per pass: read twice, the deadline can fall between the two
    // readings and the time left wraps round to a sleep of days.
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
