// A key held down repeats at the system's rate. Its repeats move what moves (a volume, the walk
// through a list) but never switch anything again: whatever the key opened or flipped stays so
// until it is let go and pressed again.
#include <functional>

#include "support/game_fixture.h"
#include "ui/settings_panel.h"

namespace {

// Two seconds of a held key: thirty repeats, one every other frame.
constexpr int heldRepeats = 30;

}  // namespace

class KeyRepeats : public GameInOwnTree {
protected:
    // Holds the key for two seconds; the frames of the hold in which `switched` did not hold.
    int holdKey(SDL_Keycode key, const std::function<bool()>& switched)
    {
        keyDown(key);
        frame();
        int unswitched = 0;
        for (int n = 0; n < heldRepeats; ++n) {
            keyDown(key, true);
            for (int f = 0; f < 2; ++f) {
                frame();
                unswitched += switched() ? 0 : 1;
            }
        }
        keyUp(key);
        frame();
        return unswitched;
    }
};

TEST_F(KeyRepeats, NeverSwitchAnythingAgain)
{
    struct Case {
        const char* name;
        SDL_Keycode key;
        bool GameState::*flag;
    };
    for (const Case& c : {Case{"Esc: the pause menu", SDLK_ESCAPE, &GameState::paused},
                          Case{"Tab: the inventory", SDLK_TAB, &GameState::inventoryOpen},
                          Case{"t: the route", SDLK_t, &GameState::routeOverlay},
                          Case{"F1: the controls", SDLK_F1, &GameState::helpOpen},
                          Case{"M: the sound", SDLK_m, &GameState::muted}}) {
        SCOPED_TRACE(c.name);
        startPlaying();
        game->elfA.aggroRange = 0;
        EXPECT_EQ(holdKey(c.key, [&] { return game->state.*c.flag; }), 0);
        EXPECT_TRUE(game->state.*c.flag);
        // Pressed again, it switches back.
        keyDown(c.key);
        frame();
        EXPECT_FALSE(game->state.*c.flag);
        TearDown();
        SetUp();
    }
}

TEST_F(KeyRepeats, FlipAPanelSwitchOnceAndMoveAVolumeAtEveryRepeat)
{
    startGame();
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    const bool silent = game->settings.silentInBackground;
    for (int row = 0; row < static_cast<int>(SettingsRow::silentInBackground); ++row) {
        keyDown(SDLK_DOWN);
        frame();
    }
    ASSERT_EQ(game->settingsPanel.selected, static_cast<int>(SettingsRow::silentInBackground));
    EXPECT_EQ(holdKey(SDLK_RETURN, [&] { return game->settings.silentInBackground != silent; }), 0);
    EXPECT_NE(game->settings.silentInBackground, silent);
    // Up to the sound volume, held toward silence: every repeat takes a step.
    for (int row = static_cast<int>(SettingsRow::silentInBackground); row > static_cast<int>(SettingsRow::soundVolume);
         --row) {
        keyDown(SDLK_UP);
        frame();
    }
    game->settings.soundVolume = 128;
    keyDown(SDLK_LEFT);
    frame();
    for (int n = 0; n < 4; ++n) {
        keyDown(SDLK_LEFT, true);
        frame();
    }
    keyUp(SDLK_LEFT);
    frame();
    EXPECT_EQ(game->settings.soundVolume, 128 - 5 * volumeStep);
}
