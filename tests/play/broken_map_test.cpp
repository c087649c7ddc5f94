// A map file that reads but holds no whole map (empty, one line of text, cut short) is no map:
// the slot list shows a save on it as damaged, Load refuses it, a portal into it does not
// warp, and the map on screen is never mixed with it. Each is said on one warning line.
#include <algorithm>
#include <filesystem>

#include "play/save_step.h"
#include "save/save_file.h"
#include "play/play_pictures.h"
#include "support/game_fixture.h"
#include "ui/slot_list.h"
#include "ui/texts.h"

namespace fs = std::filesystem;

namespace {

struct Broken {
    const char* name;
    std::string text;
};

std::vector<Broken> brokenMaps()
{
    return {{"empty", ""}, {"one line of text", "the elf wood\n"}, {"cut after 40 bytes", realMapText("02").substr(0, 40)}};
}

const Texts& russian = textsFor(Language::russian);

int lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

class BrokenMaps : public GameOnOwnMaps {
protected:
    void startOn(const Broken& broken)
    {
        tree->writeMap("01", realMapText("01"));
        tree->writeMap("02", broken.text);
        startGame();
    }
};

TEST_F(BrokenMaps, AreDamagedInTheListAndRefusedByLoad)
{
    for (const Broken& broken : brokenMaps()) {
        SCOPED_TRACE(broken.name);
        startOn(broken);
        writeSlot(1, "100 120 02 3 11 22 1 33 44 2 ");
        frame();
        // The world as the title makes it ahead of play: what a refused Load must leave.
        makePlayPictures(*game);
        const MapLayer logic = game->world.map.logic;
        const MapLayer base = game->world.map.base;
        testing::internal::CaptureStderr();
        clickFrameByFrame(game->menu.loadButton.normal.x + 10, game->menu.loadButton.normal.y + 10);
        std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(game->state.slotListOpen);
        const SlotRow& row = game->slotList.rows[1];
        EXPECT_EQ(row.summary.state, SlotSummary::State::damaged);
        EXPECT_EQ(row.detail.renderedText, russian.damagedSlot);
        EXPECT_EQ(lines(errors), 1) << errors;
        clickSlotRow(1);
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_EQ(game->notice.label.renderedText, russian.notLoadedNotice);
        // Straight through Load, as when the map is spoilt between the list and the click.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadGame(*game, 1));
        errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(errors), 1) << errors;
        EXPECT_NE(errors.find("map02.txt"), std::string::npos) << errors;
        EXPECT_EQ(game->world.code.text(), "01");
        EXPECT_EQ(game->world.map.logic, logic);
        EXPECT_EQ(game->world.map.base, base);
        EXPECT_EQ(game->hero.hitPoints, 10);
        TearDown();
        SetUp();
    }
}

TEST_F(BrokenMaps, OpenNoPortalAndWriteNoAutosave)
{
    for (const Broken& broken : brokenMaps()) {
        SCOPED_TRACE(broken.name);
        startOn(broken);
        startNewGame();
        frame();
        game->elfA.aggroRange = 0;
        // The portal to map 02: logic 3.
        Cell portal{-1, -1};
        for (int r = 0; r < 17 && portal.row < 0; ++r) {
            for (int c = 0; c < 25; ++c) {
                if (game->world.map.logic[r][c] == 3) {
                    portal = Cell{c, r};
                    break;
                }
            }
        }
        ASSERT_GE(portal.row, 0);
        game->hero.placeAt(portal.column * 32 + 16, portal.row * 32 + 16);
        const MapLayer logic = game->world.map.logic;
        const MapLayer base = game->world.map.base;
        frame();
        testing::internal::CaptureStderr();
        keyDown(SDLK_SPACE);
        frame();
        keyUp(SDLK_SPACE);
        frame();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game->world.code.text(), "01");
        EXPECT_EQ(game->world.map.logic, logic);
        EXPECT_EQ(game->world.map.base, base);
        EXPECT_FALSE(slotExists(autosaveSlot));
        EXPECT_EQ(lines(errors), 1) << errors;
        EXPECT_NE(errors.find("map02.txt"), std::string::npos) << errors;
        TearDown();
        SetUp();
    }
}
