// Hit points a save holds outside 0 to 10: the list shows the number Load will take, Load says
// once that it is out of range, a hero below 0 still does not fall, and the life bar never
// runs past its frame.
#include <algorithm>

#include "play/slots_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"
#include "ui/slot_list.h"
#include "ui/texts.h"

class OutOfRangeHitPoints : public GameInOwnTree {};

TEST_F(OutOfRangeHitPoints, AreListedAsLoadedSaidOnceAndKeepTheBarInItsFrame)
{
    struct Case {
        const char* written;
        int taken;
        bool said;
    };
    for (const Case& c : {Case{"-5", -5, true}, Case{"99999999999", 1048576, true},
                          Case{"11", 11, true}, Case{"7", 7, false}}) {
        SCOPED_TRACE(c.written);
        startGame();
        writeSlot(1, std::string("300 300 01 ") + c.written + " 75 440 5 200 200 5 ");
        frame();
        clickFrameByFrame(game->menu.loadButton.normal.x + 10, game->menu.loadButton.normal.y + 10);
        ASSERT_TRUE(game->state.slotListOpen);
        const SlotRow& row = game->slotList.rows[1];
        ASSERT_EQ(row.slot, 1);
        const std::string listed = std::string(textsFor(Language::russian).hitPointsPrefix) + std::to_string(c.taken) + "/10";
        EXPECT_NE(row.detail.renderedText.find(listed), std::string::npos) << row.detail.renderedText;

        testing::internal::CaptureStderr();
        clickSlotRow(1);
        frame(60);
        const std::string errors = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(game->state.playing());
        EXPECT_EQ(game->hero.hitPoints, c.taken);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), c.said ? 1 : 0) << errors;
        if (c.said) {
            EXPECT_NE(errors.find(std::to_string(c.taken) + " hit points"), std::string::npos) << errors;
        }
        EXPECT_GE(game->hud.lifeBar.w, 0);
        EXPECT_LE(game->hud.lifeBar.w, game->hud.lifeBarBack.w - 6) << "the bar runs past its frame";
        TearDown();
        SetUp();
    }
}

// Below 0 the hero does not fall: only exactly 0 ends the game, and an elf's blows count on
// down from where the save left them.
TEST_F(OutOfRangeHitPoints, BelowZeroTheHeroFightsOnAndDoesNotFall)
{
    startGame();
    writeSlot(1, "75 440 01 -5 75 440 5 200 200 5 ");
    frame();
    loadFromSlot(1);
    ASSERT_TRUE(game->state.playing());
    frame(200);
    EXPECT_LT(game->hero.hitPoints, -5) << "the elf of map 01 stands on the hero";
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.gameOver());
    EXPECT_EQ(game->hud.lifeBar.w, 0);
}
