// When the main loop paces itself. The decision is checked with made-up frame durations; how
// long the pacer really sleeps depends on the machine and is never a pass criterion.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/pacing.h"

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

TEST(Pacing, OneFrameThatWaitedSwitchesItOffAndTheRunStartsAgain)
{
    Pacer pacer;
    note(pacer, quickFrame, 40);
    ASSERT_TRUE(pacer.pacing);
    pacer.noteFrame(waitedFrame);
    EXPECT_FALSE(pacer.pacing);
    note(pacer, quickFrame, 29);
    EXPECT_FALSE(pacer.pacing);
    pacer.noteFrame(quickFrame);
    EXPECT_TRUE(pacer.pacing);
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

TEST(Pacing, TheRefreshPeriodFallsBackToSixtyHertzWhenTheRateIsUnknown)
{
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(144), 1.0 / 144);
}
