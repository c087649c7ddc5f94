// When the main loop paces itself. The decision is checked with made-up frame durations; how
// long the pacer really sleeps depends on the machine and is never a pass criterion.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/pacing.h"

#include <cmath>

namespace {

constexpr double period = 1.0 / 60;
constexpr double quickFrame = period / 10;  // a frame whose present did not wait
constexpr double waitedFrame = period;      // a frame held back to the display's refresh

void note(Pacer& pacer, double frameSeconds, int count)
{
    for (int n = 0; n < count; ++n) {
        pacer.noteFrame(frameSeconds);
    }
}

}  // namespace

TEST(Pacing, StartsUnpacedAndSwitchesOnOnlyAfterARunOfQuickFrames)
{
    Pacer pacer;
    EXPECT_FALSE(pacer.pacing);
    note(pacer, quickFrame, 29);
    EXPECT_FALSE(pacer.pacing) << "29 quick frames may be a display catching up";
    pacer.noteFrame(quickFrame);
    EXPECT_TRUE(pacer.pacing);
    note(pacer, quickFrame, 100);
    EXPECT_TRUE(pacer.pacing);
}

// Frames that waited for the display switch it off again, but only a run of them: one slow
// frame (a busy moment) leaves it on.
TEST(Pacing, ARunOfFramesThatWaitedSwitchesItOffAndTheQuickRunStartsAgain)
{
    Pacer pacer;
    note(pacer, quickFrame, 40);
    ASSERT_TRUE(pacer.pacing);
    pacer.noteFrame(waitedFrame);
    EXPECT_TRUE(pacer.pacing) << "one slow frame";
    note(pacer, waitedFrame, 28);
    EXPECT_TRUE(pacer.pacing);
    pacer.noteFrame(waitedFrame);
    EXPECT_FALSE(pacer.pacing) << "30 frames held back by the display";
    note(pacer, quickFrame, 29);
    EXPECT_FALSE(pacer.pacing);
    pacer.noteFrame(quickFrame);
    EXPECT_TRUE(pacer.pacing);
}

// A present that waits a little less than a game frame (SDL's 16 ms stand-in for vertical
// sync) has no quick frames; a second of them, averaged, switches the clock on. Frames of the
// full period, or longer, never do.
TEST(Pacing, ASecondOfFramesAlittleShortOnAverageSwitchesItOn)
{
    struct Case {
        double frameSeconds;
        bool paced;
    };
    for (const Case c : {Case{0.016, true}, Case{period * 0.97, true}, Case{period * 0.99, false},
                         Case{period, false}, Case{2 * period, false}}) {
        SCOPED_TRACE(c.frameSeconds);
        Pacer pacer;
        note(pacer, c.frameSeconds, 59);
        EXPECT_FALSE(pacer.pacing) << "before a whole second";
        pacer.noteFrame(c.frameSeconds);
        EXPECT_EQ(pacer.pacing, c.paced);
    }
}

TEST(Pacing, ADisplayThatDropsAFrameNowAndThenNeverSwitchesItOn)
{
    Pacer pacer;
    for (int round = 0; round < 5; ++round) {
        note(pacer, quickFrame, 20);
        pacer.noteFrame(2 * period);
        EXPECT_FALSE(pacer.pacing) << "round " << round;
    }
}

// Three quarters of the period separate quick from held back: a software present that draws
// for a few milliseconds still leaves a quick frame, a present that waited for the refresh
// does not.
TEST(Pacing, ThreeQuartersOfThePeriodSeparateQuickFromHeldBack)
{
    struct Case {
        double shareOfPeriod;
        bool pacedAfterARun;
    };
    for (const Case c : {Case{0.1, true}, Case{0.4, true}, Case{0.7, true}, Case{0.8, false}, Case{1.0, false},
                         Case{3.0, false}}) {
        SCOPED_TRACE(c.shareOfPeriod);
        Pacer pacer;
        note(pacer, c.shareOfPeriod * period, 40);
        EXPECT_EQ(pacer.pacing, c.pacedAfterARun);
    }
}

// The real thing: a loop of empty frames is far quicker than a period, so the pacer switches on
// and then waits out each period and returns. The frames run on a thread of their own so that
// a pacer that sleeps without end fails the test instead of hanging it; the minute is no
// measurement, the frames take a fraction of a second.
TEST(Pacing, ALoopOfEmptyFramesGetsPacedAndEveryPacedFrameReturns)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        int pacedFrames = 0;
        bool finished = false;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared] {
        Pacer pacer;
        pacer.framePeriodSeconds = 0.001;  // short, to keep the test quick
        int paced = 0;
        for (int n = 0; n < 300; ++n) {
            pacer.afterFrame();
            paced += pacer.pacing ? 1 : 0;
        }
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->pacedFrames = paced;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    ASSERT_TRUE(shared->done.wait_for(lock, std::chrono::minutes(1), [&] { return shared->finished; }))
        << "a paced frame did not return";
    // Empty frames are quick from the second on (the first has nothing to measure against);
    // pacing starts with the run of quick frames and holds while they stay quick. A frame of
    // this thread descheduled for most of a millisecond would end the run, so only the start
    // is required, not every frame after it.
    EXPECT_GT(shared->pacedFrames, 0);
}

namespace {

// A display, as the loop meets it: the rate it reports and how its present behaves.
enum class Present { waitsForRefresh, returnsAtOnce, variableRefresh, sdlStandIn };

struct Display {
    int reportedHz;
    int actualHz;
    Present present;
};

// The main loop on a clock of its own: each frame works for 1 or 4 ms in turn, then presents
// (waiting for the next refresh, or the variable-refresh panel's shortest interval, or not at
// all), then the pacer's wait. Returns the frames per second over ten seconds after a second
// of settling, and leaves the pacer as the loop left it.
double framesPerSecond(const Display& display, Pacer& pacer)
{
    pacer.setRefreshRate(display.reportedHz);
    // A display slower than the game has its waiting turned off by the loop.
    const Present present = presentShouldWait(display.reportedHz) ? display.present : Present::returnsAtOnce;
    const double refresh = 1.0 / display.actualHz;
    double now = 0;
    double lastShown = 0;
    int counted = 0;
    for (int frame = 0; now < 11.0; ++frame) {
        now += frame % 2 == 0 ? 0.001 : 0.004;
        switch (present) {
        case Present::waitsForRefresh: now = (std::floor(now / refresh) + 1) * refresh; break;
        case Present::variableRefresh: now = std::max(now, lastShown + refresh); break;
        case Present::returnsAtOnce: now += 0.0001; break;
        case Present::sdlStandIn: {
            // SDL's stand-in for vertical sync: 16 whole milliseconds from the last present it
            // counted, which it moves on by whole intervals.
            constexpr double interval = 0.016;
            if (now < lastShown + interval) {
                now = lastShown + interval;
            }
            lastShown += std::floor((now - lastShown) / interval) * interval;
            break;
        }
        }
        if (present != Present::sdlStandIn) {
            lastShown = now;
        }
        counted += now >= 1.0 ? 1 : 0;
        now = std::max(now, pacer.frameEnded(now));
        pacer.waitEnded(now);
    }
    return counted / 10.0;
}

}  // namespace

// Every display of 60 Hz or more runs the game at 60 frames a second, with or without a present
// that waits; only a 60 Hz display whose present waits needs no clock. Rates the display does
// not report are found out by measuring when they are well above 60.
TEST(Pacing, SixtyFramesASecondOnEveryDisplay)
{
    struct Case {
        Display display;
        bool clockPaces;
    };
    const Case cases[] = {
        {{60, 60, Present::waitsForRefresh}, false},    {{60, 60, Present::returnsAtOnce}, true},
        {{75, 75, Present::waitsForRefresh}, true},     {{75, 75, Present::returnsAtOnce}, true},
        {{120, 120, Present::waitsForRefresh}, true},   {{120, 120, Present::returnsAtOnce}, true},
        {{144, 144, Present::waitsForRefresh}, true},   {{144, 144, Present::returnsAtOnce}, true},
        {{165, 165, Present::waitsForRefresh}, true},   {{165, 165, Present::returnsAtOnce}, true},
        {{240, 240, Present::waitsForRefresh}, true},   {{240, 240, Present::returnsAtOnce}, true},
        {{144, 144, Present::variableRefresh}, true},   {{59, 60, Present::waitsForRefresh}, false},
        {{0, 60, Present::waitsForRefresh}, false},     {{0, 144, Present::waitsForRefresh}, true},
        {{0, 60, Present::returnsAtOnce}, true},        {{50, 50, Present::waitsForRefresh}, true},
        {{0, 60, Present::sdlStandIn}, true},           {{60, 60, Present::sdlStandIn}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.display.reportedHz << " Hz reported, " << c.display.actualHz
                                          << " Hz, present " << static_cast<int>(c.display.present));
        Pacer pacer;
        EXPECT_NEAR(framesPerSecond(c.display, pacer), 60.0, 0.5);
        EXPECT_EQ(pacer.pacing, c.clockPaces);
    }
}

TEST(Pacing, OnlyADisplaySlowerThanTheGameHasItsPresentWaitingTurnedOff)
{
    EXPECT_FALSE(presentShouldWait(50));
    EXPECT_FALSE(presentShouldWait(30));
    EXPECT_TRUE(presentShouldWait(0));
    EXPECT_TRUE(presentShouldWait(59));
    EXPECT_TRUE(presentShouldWait(60));
    EXPECT_TRUE(presentShouldWait(144));
}

// A long stall (a slow disk, the window dragged) is not made up with a burst of frames: the
// schedule starts again from the frame after it.
TEST(Pacing, AfterAStallTheScheduleStartsAgainInsteadOfRushing)
{
    Pacer pacer;
    pacer.setRefreshRate(144);
    double now = 0;
    for (int frame = 0; frame < 60; ++frame) {
        now = std::max(now + 0.001, pacer.frameEnded(now + 0.001));
        pacer.waitEnded(now);
    }
    now += 0.5;  // the stall
    const double afterStall = now;
    int frames = 0;
    while (now < afterStall + 10 * period) {
        now = std::max(now + 0.001, pacer.frameEnded(now + 0.001));
        pacer.waitEnded(now);
        ++frames;
    }
    EXPECT_LE(frames, 11);
}

TEST(Pacing, TheRefreshPeriodFallsBackToSixtyHertzWhenTheRateIsUnknown)
{
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(144), 1.0 / 144);
}
