// The first menu frame builds only what it shows (the gear and the help's hint); the panels and
// the sounds of play follow one a frame, or in the frame of a first press what it shows: the
// sounds and the volume plate with any press, the help or the settings panel with the press
// that opens it.
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

struct Built {
    bool sounds, help, indicator, panel;
    bool operator==(const Built&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Built& b)
{
    return out << "sounds " << b.sounds << ", help " << b.help << ", indicator " << b.indicator << ", panel "
               << b.panel;
}

}  // namespace

class PanelsAhead : public GameFixture {
protected:
    Built built() const
    {
        return {game->audio.playSoundsLoaded, game->help.loaded, game->volumeIndicator.loaded,
                game->settingsPanel.loaded};
    }
};

TEST_F(PanelsAhead, TheFirstFrameBuildsWhatItShowsAndTheRestComesOneAFrame)
{
    startGame();
    frame();
    EXPECT_TRUE(game->settingsPanel.gearLoaded);
    EXPECT_TRUE(game->help.hintLoaded);
    EXPECT_NE(game->settingsPanel.gear.normal.texture, nullptr);
    EXPECT_NE(game->help.hint.sprite.texture, nullptr);
    const Built steps[] = {
        {false, false, false, false},
        {true, false, false, false},
        {true, true, false, false},
        {true, true, true, false},
        {true, true, true, true},
    };
    for (const Built& expected : steps) {
        EXPECT_EQ(built(), expected);
        frame();
    }
    EXPECT_EQ(built(), (Built{true, true, true, true}));
}

TEST_F(PanelsAhead, AFirstPressBuildsWhatItsFrameShows)
{
    struct Case {
        const char* what;
        SDL_Keycode key;
        bool (*shown)(const Game&);
        Built built;
    };
    const Case cases[] = {
        {"F1 opens the help", SDLK_F1, [](const Game& g) { return g.state.helpOpen; }, {true, true, true, false}},
        {"F2 opens the panel", SDLK_F2, [](const Game& g) { return g.state.settingsOpen; }, {true, false, true, true}},
        {"M shows the indicator", SDLK_m, [](const Game& g) { return g.volumeIndicator.framesLeft > 0; },
         {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        frame();
        keyDown(c.key);
        frame();
        EXPECT_EQ(built(), c.built);
        EXPECT_TRUE(c.shown(*game));
        endGame();
        game = std::make_unique<Game>();
    }
}
