#pragma once
#include <cstdint>

// The main loop's pacing. The game counts time in frames and relies on presenting to wait for
// the display; where it does not, the loop waits out the rest of each refresh period itself.
// What decides is how long a whole frame took without the pacer's own wait: a present that
// waits for the display stretches the frame to about a period. A present's own duration does
// not tell: with a renderer that draws in software behind a GL driver the present does the
// drawing and can take milliseconds without waiting for anything. Frame tests call runFrame
// directly and are never paced.
struct Pacer {
    double framePeriodSeconds = 1.0 / 60.0;
    int quickFrames = 0;     // frames in a row that took well under a refresh period
    bool pacing = false;
    uint64_t nextFrameTicks = 0;
    uint64_t lastReturnTicks = 0;  // when afterFrame last returned; 0 before the first frame

    // Called after every frame: measures it, then waits if pacing.
    void afterFrame();
    // The decision alone, given how long a frame took without the pacer's wait.
    void noteFrame(double frameSeconds);
};

// The display's refresh period, 60 Hz when it is unknown.
double refreshPeriodSeconds(int refreshRate);
