// The window's first size: the picture at the display's scale, inside the work area with its
// frame, in the picture's shape.
#include "gfx/window_size.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Case {
    const char* name;
    double scale;
    // The frame sizes are totals for both sides, added once to the picture's size; a work area of
    // 0 x 0 means it is unknown.
    int workWidth, workHeight, frameWidth, frameHeight;
    int width, height;
};

// At 175% on 1920 x 1040 the scaled picture would be 1400 x 1050, but the frame leaves 1040 - 39 =
// 1001 rows, so the 4:3 shape shrinks to 1334 x 1000, rounded down.
const Case cases[] = {
    {"100% on a large screen", 1.0, 1920, 1040, 16, 39, 800, 600},
    {"125%", 1.25, 1920, 1040, 16, 39, 1000, 750},
    {"150%", 1.5, 2560, 1400, 16, 39, 1200, 900},
    {"200%", 2.0, 3840, 2100, 16, 39, 1600, 1200},
    {"175% on a 1080p screen: the height, frame and taskbar included, is short", 1.75, 1920, 1040, 16, 39, 1334, 1000},
    {"175% of a laptop's 1366 x 728 work area", 1.75, 1366, 728, 16, 39, 918, 688},
    {"a work area narrower than the picture", 1.0, 700, 1000, 0, 0, 700, 525},
    {"a scale under 1 is taken as 1", 0.5, 1920, 1040, 0, 0, 800, 600},
    {"an unknown work area keeps the scaled size", 1.5, 0, 0, 0, 0, 1200, 900},
    {"a tiny work area still gets a window", 1.0, 100, 80, 16, 39, 200, 150},
    {"no scale the system could state", std::numeric_limits<double>::quiet_NaN(), 1920, 1040, 0, 0, 800, 600},
};

class WindowSizeFor : public testing::TestWithParam<Case> {};

}  // namespace

TEST_P(WindowSizeFor, ScalesThePictureAndKeepsItInTheWorkArea)
{
    const Case& c = GetParam();
    const WindowSize size = windowSizeFor(c.scale, c.workWidth, c.workHeight, c.frameWidth, c.frameHeight);
    EXPECT_EQ(size.width, c.width) << c.name;
    EXPECT_EQ(size.height, c.height) << c.name;
    // The rows with an unknown or tiny work area are left out, since their expected windows are
    // larger than that area: 200 x 150 against 100 x 80.
    if (c.workWidth > 200) {
        EXPECT_LE(size.width + c.frameWidth, c.workWidth) << c.name;
        EXPECT_LE(size.height + c.frameHeight, c.workHeight) << c.name;
    }
}

// Each row runs as a test of its own, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Displays, WindowSizeFor, testing::ValuesIn(cases));
