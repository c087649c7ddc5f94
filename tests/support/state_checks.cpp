/*
 * Compares two game states or two inputs field by field. The expectations are non-fatal, so one
 * call can report several differences, each under the name of its case.
 */
#include "support/state_checks.h"

#include <gtest/gtest.h>

void expectSame(const GameState& a, const GameState& b, const std::string& name)
{
    EXPECT_EQ(a.running, b.running) << name;
    EXPECT_EQ(a.mode, b.mode) << name;
    EXPECT_EQ(a.paused, b.paused) << name;
    EXPECT_EQ(a.inventoryOpen, b.inventoryOpen) << name;
    EXPECT_EQ(a.routeOverlay, b.routeOverlay) << name;
}

void expectSame(const InputState& a, const InputState& b, const std::string& name)
{
    for (int n = 0; n < actionCount; ++n) {
        const ActionState& x = a.actions[static_cast<size_t>(n)];
        const ActionState& y = b.actions[static_cast<size_t>(n)];
        // Every action is checked by the same lines, so the message has to carry its number.
        const std::string which = name + ", action " + std::to_string(n);
        EXPECT_EQ(x.held, y.held) << which;
        EXPECT_EQ(x.pressed, y.pressed) << which;
        EXPECT_EQ(x.released, y.released) << which;
        EXPECT_EQ(x.used, y.used) << which;
        EXPECT_EQ(x.releaseAtNextFrame, y.releaseAtNextFrame) << which;
    }
    // Belongs to the input as a whole, so it is compared once, outside the loop.
    EXPECT_EQ(a.panelKeys, b.panelKeys) << name;
}
