// When the main loop paces itself. Only the decision is checked here: how long the pacer
// sleeps depends on the machine and is never a pass criterion.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/pacing.h"

namespace {

// A very short period keeps the paced calls quick; the decision does not depend on its length.
constexpr double shortPeriod = 0.001;

PresentClock quickPresent()
{
    return PresentClock{0};
}

// A present that took a whole second waited for something.
PresentClock slowPresent()
{
    return PresentClock{SDL_GetPerformanceFrequency()};
}

Pacer shortPacer()
{
    Pacer pacer;
    pacer.framePeriodSeconds = shortPeriod;
    return pacer;
}

// Runs the frames on a thread of their own and waits for them. The minute is no measurement,
// only a way for a pacer that sleeps without end to fail the test instead of hanging it: the
// frames themselves take a fraction of a second.
void feed(Pacer& pacer, const PresentClock& clock, int count)
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        Pacer pacer;
        bool finished = false;
    };
    auto shared = std::make_shared<Shared>();
    shared->pacer = pacer;
    std::thread([shared, clock, count] {
        Pacer local = shared->pacer;
        for (int n = 0; n < count; ++n) {
            local.afterFrame(clock);
        }
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->pacer = local;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    if (shared->done.wait_for(lock, std::chrono::minutes(1), [&] { return shared->finished; })) {
        pacer = shared->pacer;
    } else {
        ADD_FAILURE() << count << " frames did not return";
    }
}

}  // namespace

TEST(Pacing, StartsUnpacedAndSwitchesOnOnlyAfterARunOfQuickPresents)
{
    Pacer pacer = shortPacer();
    EXPECT_FALSE(pacer.pacing);
    feed(pacer, quickPresent(), 29);
    EXPECT_FALSE(pacer.pacing) << "29 quick presents may be a display catching up";
    feed(pacer, quickPresent(), 1);
    EXPECT_TRUE(pacer.pacing);
    feed(pacer, quickPresent(), 100);
    EXPECT_TRUE(pacer.pacing);
}

TEST(Pacing, OneSlowPresentSwitchesItOffAndTheRunStartsAgain)
{
    Pacer pacer = shortPacer();
    feed(pacer, quickPresent(), 40);
    ASSERT_TRUE(pacer.pacing);
    feed(pacer, slowPresent(), 1);
    EXPECT_FALSE(pacer.pacing);
    feed(pacer, quickPresent(), 29);
    EXPECT_FALSE(pacer.pacing);
    feed(pacer, quickPresent(), 1);
    EXPECT_TRUE(pacer.pacing);
}

TEST(Pacing, PresentsThatWaitForTheDisplayNeverSwitchItOn)
{
    Pacer pacer = shortPacer();
    // Quick runs broken up by a waiting present now and then, as a display that drops frames.
    for (int round = 0; round < 5; ++round) {
        feed(pacer, quickPresent(), 20);
        feed(pacer, slowPresent(), 1);
        EXPECT_FALSE(pacer.pacing) << "round " << round;
    }
}

// The line between quick and slow is a quarter of the period: a present that waited for most
// of a refresh counts as slow, one that returned almost at once as quick.
TEST(Pacing, AQuarterOfThePeriodSeparatesQuickFromSlow)
{
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    struct Case {
        double fractionOfPeriod;
        bool pacedAfterARun;
    };
    for (const Case c : {Case{0.1, true}, Case{0.2, true}, Case{0.3, false}, Case{0.9, false}}) {
        SCOPED_TRACE(c.fractionOfPeriod);
        Pacer pacer = shortPacer();
        const PresentClock clock{static_cast<uint64_t>(c.fractionOfPeriod * shortPeriod * static_cast<double>(frequency))};
        feed(pacer, clock, 40);
        EXPECT_EQ(pacer.pacing, c.pacedAfterARun);
    }
}

// Each paced frame waits out the rest of its period and returns; a wait that overshoots its
// deadline must not turn into a sleep without end.
TEST(Pacing, EveryPacedFrameReturns)
{
    Pacer pacer = shortPacer();
    feed(pacer, quickPresent(), 30);
    ASSERT_TRUE(pacer.pacing);
    feed(pacer, quickPresent(), 300);
    EXPECT_TRUE(pacer.pacing);
}

TEST(Pacing, TheRefreshPeriodFallsBackToSixtyHertzWhenTheRateIsUnknown)
{
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(0), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(-1), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(60), 1.0 / 60);
    EXPECT_DOUBLE_EQ(refreshPeriodSeconds(144), 1.0 / 144);
}
