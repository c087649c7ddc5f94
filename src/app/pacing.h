#pragma once
#include <cstdint>

// How long the last present took. The game counts time in frames and relies on presenting to
// wait for the display; where it does not (the software renderer claims vsync and returns at
// once), the main loop paces itself, and this is what it measures to find out.
struct PresentClock {
    uint64_t lastPresentTicks = 0;
};

// The main loop's pacing. Frame tests call runFrame directly and are never paced.
struct Pacer {
    double framePeriodSeconds = 1.0 / 60.0;
    int quickPresents = 0;   // presents in a row that returned well before a refresh period
    bool pacing = false;
    uint64_t nextFrameTicks = 0;

    // Called after every frame with the duration of its present.
    void afterFrame(const PresentClock& clock);
};

// The display's refresh period, 60 Hz when it is unknown.
double refreshPeriodSeconds(int refreshRate);
