// The browser's frame schedule: calls at a display's rate, a little early or late each time,
// must run 60 game frames a second and spread them evenly over the calls.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/pacing.h"

namespace {

struct Display {
    const char* name;
    double hertz;
};

struct Calls {
    int frames = 0;
    int mostInACall = 0;
    int emptyCalls = 0;
    std::vector<int> perCall;
};

// Calls at `hertz` for `seconds`, each moved by up to `jitter` seconds either way (a fixed
// pseudo-random sequence, so every run is the same).
Calls callFor(double hertz, double seconds, double jitter)
{
    FrameSchedule schedule;
    Calls run;
    std::uint32_t state = 12345;
    const int calls = static_cast<int>(std::lround(hertz * seconds));
    for (int n = 0; n < calls; ++n) {
        state = state * 1664525u + 1013904223u;
        const double shift = (static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1) * jitter;
        const int due = schedule.framesDue(n / hertz + shift);
        run.frames += due;
        run.mostInACall = std::max(run.mostInACall, due);
        run.emptyCalls += due == 0 ? 1 : 0;
        run.perCall.push_back(due);
    }
    return run;
}

}  // namespace

TEST(FrameSchedule, SixtyGameFramesASecondAtAnyDisplayRate)
{
    const Display displays[] = {{"60 Hz", 60}, {"59.94 Hz", 59.94}, {"75 Hz", 75}, {"120 Hz", 120},
                                {"144 Hz", 144}, {"240 Hz", 240}, {"50 Hz", 50}, {"30 Hz", 30}};
    for (const Display& display : displays) {
        for (double jitter : {0.0, 0.001}) {
            const Calls run = callFor(display.hertz, 20, jitter);
            EXPECT_NEAR(run.frames, 20 * 60, 2) << display.name << ", jitter " << jitter;
            EXPECT_LE(run.mostInACall, 2) << display.name;
        }
    }
}

// At 60 Hz each call runs exactly one frame, even when the calls wander around their
// refresh: a skipped call followed by a double one would stutter.
TEST(FrameSchedule, OneFramePerCallAtSixtyHertz)
{
    for (double jitter : {0.0, 0.001, 0.003}) {
        const Calls run = callFor(60, 20, jitter);
        EXPECT_EQ(run.emptyCalls, 0) << "jitter " << jitter;
        EXPECT_EQ(run.mostInACall, 1) << "jitter " << jitter;
    }
}

// A faster display runs a frame on evenly spaced calls and never two on one.
TEST(FrameSchedule, AFasterDisplaySkipsCallsButNeverDoublesAFrame)
{
    const Calls at120 = callFor(120, 10, 0.0005);
    EXPECT_EQ(at120.mostInACall, 1);
    for (size_t n = 1; n < at120.perCall.size(); ++n) {
        EXPECT_EQ(at120.perCall[n] + at120.perCall[n - 1], 1) << "call " << n << " at 120 Hz";
    }
    EXPECT_EQ(callFor(144, 10, 0.0005).mostInACall, 1);
}

// A hidden tab gets no calls; when it shows again the game goes on where it was instead of
// running the missed seconds at once.
TEST(FrameSchedule, AfterAPauseTheScheduleStartsAfresh)
{
    FrameSchedule schedule;
    for (int n = 0; n < 60; ++n) {
        schedule.framesDue(n / 60.0);
    }
    EXPECT_EQ(schedule.framesDue(5.0), 1);
    EXPECT_EQ(schedule.framesDue(5.0 + 1 / 60.0), 1);
    EXPECT_EQ(schedule.framesDue(5.0 + 2 / 60.0), 1);
}
