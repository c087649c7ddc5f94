// The difficulty: Normal beats both elves at the cost of all ten of the hero's hit points; Gentle spares the hero every second blow, so a player beats
// both and walks on.
#include "support/game_fixture.h"
#include "support/test_maps.h"

namespace {

class DifficultyFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        tree->writeMap("01", openField());
        tree->writeMap("02", openField());
        startPlaying();
    }

    // Stands the hero against the elf of the map on screen until the elf falls or the game
    // ends; the hero's hit points after each exchange.
    std::vector<int> fightToTheEnd(Monster& elf)
    {
        const Sprite hero = game->hero.rect();
        elf.placeAt(hero.x + hero.w, hero.y);
        std::vector<int> after;
        for (int k = 0; k < 10 * elf.hitInterval && elf.alive() && !game->state.gameOver(); ++k) {
            const int before = elf.hitPoints;
            frame();
            if (elf.hitPoints != before) {
                after.push_back(game->hero.hitPoints);
            }
        }
        return after;
    }
};

}  // namespace

TEST_F(DifficultyFrames, GentleSparesEverySecondBlowAndNormalIsUnchanged)
{
    struct Case {
        Difficulty difficulty;
        std::vector<int> againstA;
        std::vector<int> againstB;
        bool gameOver;
    };
    const Case cases[] = {
        {Difficulty::normal, {9, 8, 7, 6, 5}, {4, 3, 2, 1, 0}, true},
        // The exchanges that leave an elf 3 and 1 hit points reach the hero.
        {Difficulty::gentle, {10, 9, 9, 8, 8}, {8, 7, 7, 6, 6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty == Difficulty::gentle ? "gentle" : "normal");
        game->settings.difficulty = c.difficulty;
        game->hero.placeAt(300, 300);
        EXPECT_EQ(fightToTheEnd(game->elfA), c.againstA);
        EXPECT_FALSE(game->elfA.alive());
        changeMap(game->world, "02");
        EXPECT_EQ(fightToTheEnd(game->elfB), c.againstB);
        EXPECT_FALSE(game->elfB.alive());
        EXPECT_EQ(game->state.gameOver(), c.gameOver);
        if (!c.gameOver) {
            frame(30);
            EXPECT_TRUE(game->state.playing()) << "both elves beaten with hit points left";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DifficultyFrames, TheDifficultyIsKeptInTheSettingsFile)
{
    for (const Difficulty d : {Difficulty::normal, Difficulty::gentle}) {
        Settings settings;
        settings.difficulty = d;
        const SettingsRead read = parseSettings(formatSettings(settings), "settings.ini");
        EXPECT_TRUE(read.warnings.empty());
        EXPECT_EQ(read.settings.difficulty, d);
    }
    EXPECT_NE(formatSettings(Settings{}).find("difficulty = normal\n"), std::string::npos);
    const SettingsRead bad = parseSettings("difficulty = gentle\ndifficulty = hard\n", "settings.ini");
    EXPECT_EQ(bad.settings.difficulty, Difficulty::normal) << "the default, not the earlier line";
    ASSERT_EQ(bad.warnings.size(), 1u);
    EXPECT_EQ(bad.warnings[0], "settings.ini: difficulty: \"hard\" is not normal or gentle, the default is used");
}
