#include "support/state_checks.h"

#include <gtest/gtest.h>

void expectSame(const GameState& a, const GameState& b, const std::string& name)
{
    EXPECT_EQ(a.running, b.running) << name;
    EXPECT_EQ(a.inMenu, b.inMenu) << name;
    EXPECT_EQ(a.playing, b.playing) << name;
    EXPECT_EQ(a.paused, b.paused) << name;
    EXPECT_EQ(a.inventoryOpen, b.inventoryOpen) << name;
    EXPECT_EQ(a.routeOverlay, b.routeOverlay) << name;
    EXPECT_EQ(a.gameOver, b.gameOver) << name;
}

void expectSame(const InputState& a, const InputState& b, const std::string& name)
{
    EXPECT_EQ(a.mouseDown, b.mouseDown) << name;
    EXPECT_EQ(a.moveRequest, b.moveRequest) << name;
    EXPECT_EQ(a.spaceDown, b.spaceDown) << name;
    EXPECT_EQ(a.spaceLatch, b.spaceLatch) << name;
}
