// The browser's frame schedule: calls at a display's rate, or at the rate a busy browser
// manages, a little early or late each time, must run 60 game frames a second, never more,
// and spread them evenly over the calls.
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
    // The last ones are browsers that cannot draw at the display's rate: a large canvas on a
    // software renderer drew 29 frames a second.
    const Display displays[] = {{"60 Hz", 60},   {"59.94 Hz", 59.94}, {"75 Hz", 75}, {"120 Hz", 120},
                                {"144 Hz", 144}, {"240 Hz", 240},     {"50 Hz", 50}, {"30 Hz", 30},
                                {"29 Hz", 29},   {"24 Hz", 24},       {"20 Hz", 20}, {"16 Hz", 16}};
    for (const Display& display : displays) {
        for (double jitter : {0.0, 0.001}) {
            const Calls run = callFor(display.hertz, 20, jitter);
            // Due by the last call, 20 s less one call's gap, counting the first call's frame.
            const double lastCall = (std::lround(display.hertz * 20) - 1) / display.hertz;
            EXPECT_NEAR(run.frames, lastCall * 60 + 1, 2) << display.name << ", jitter " << jitter;
            EXPECT_LE(run.mostInACall, mostFramesPerCall) << display.name;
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

// A browser busy drawing a large canvas calls unevenly: a quick call, then one that waited for
// a slow one. The world keeps its speed over them, and at no moment has it run ahead of the
// clock.
TEST(FrameSchedule, UnevenCallsKeepSixtyAndNeverRunAhead)
{
    const double gaps[] = {0.016, 0.052, 0.021, 0.047, 0.034, 0.033, 0.060, 0.008};
    FrameSchedule schedule;
    double now = 0;
    int frames = 0;
    for (int n = 0; now < 20; ++n) {
        frames += schedule.framesDue(now);
        // The first call's frame is run at 0; a quarter of a frame early counts as on time.
        EXPECT_LE(frames, 1 + static_cast<int>(std::floor((now + 0.25 / 60) * 60))) << "at " << now << " s";
        now += gaps[n % 8];
    }
    EXPECT_NEAR(frames, 20 * 60, 3);
}
