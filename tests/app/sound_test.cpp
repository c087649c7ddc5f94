// What the mixer is told: M mutes and unmutes everything, the window in the background is
// silent unless the player turned that off, and a change of the levels shows for a moment.
#include <SDL_mixer.h>

#include "support/game_fixture.h"
#include "ui/picture_probe.h"

namespace {

class SoundFrames : public GameFixture {
protected:
    int music() { return Mix_VolumeMusic(-1); }
    int sound() { return Mix_VolumeChunk(game->audio.clickSound, -1); }
    void focus(bool gained)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&event);
    }
    bool indicatorShown()
    {
        const Sprite& plate = game->volumeIndicator.plate;
        return pictureShows(plate, "data/img/ui/volume_plate.png",
                            {{6, plate.h / 2}, {plate.w - 6, plate.h / 2}, {plate.w / 2, 4}});
    }
};

TEST_F(SoundFrames, MMutesAndUnmutesEverythingInEveryMode)
{
    startGame();
    frame();
    keyDown(SDLK_m);
    frame();
    EXPECT_EQ(music(), 0);
    EXPECT_EQ(sound(), 0);
    startNewGame();
    frame();
    EXPECT_EQ(sound(), 0) << "mute holds into play";
    keyDown(SDLK_m);
    frame();
    EXPECT_EQ(music(), 50);
    EXPECT_EQ(sound(), 50);
    keyDown(SDLK_ESCAPE);
    keyDown(SDLK_m);
    frame();
    EXPECT_EQ(sound(), 0) << "in the pause menu";
    // Muting is for this run: the file is not written for it.
    EXPECT_FALSE(std::filesystem::exists(configHome / "quendrath"));
}

TEST_F(SoundFrames, TheWindowInTheBackgroundIsSilentUnlessTurnedOff)
{
    struct Case {
        const char* name;
        bool silentInBackground;
        bool muted;
        std::vector<bool> focusEvents;  // gained (true) or lost (false), each in its own frame
        int expected;
    };
    const std::vector<Case> cases = {
        {"focus lost", true, false, {false}, 0},
        {"focus lost then back", true, false, {false, true}, 50},
        {"the setting turned off", false, false, {false}, 50},
        {"muted and then back in front stays muted", true, true, {false, true}, 0},
        {"focus gained without losing it first", true, false, {true}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        game->settings.silentInBackground = c.silentInBackground;
        game->state.muted = c.muted;
        frame();
        for (bool gained : c.focusEvents) {
            focus(gained);
            frame();
        }
        EXPECT_EQ(music(), c.expected);
        EXPECT_EQ(sound(), c.expected);
        TearDown();
        SetUp();
    }
}

TEST_F(SoundFrames, ALevelChangeShowsTheIndicatorForASecondAndAHalfFocusDoesNot)
{
    startGame();
    startNewGame();
    frame(2);
    EXPECT_FALSE(indicatorShown()) << "nothing shows before a change";
    focus(false);
    frame();
    EXPECT_FALSE(indicatorShown()) << "the background's silence is no change of the player's";
    focus(true);
    keyDown(SDLK_m);
    frame();
    EXPECT_TRUE(indicatorShown());
    frame(indicatorFrames - 1);
    EXPECT_TRUE(indicatorShown()) << "still there on its last frame";
    frame();
    EXPECT_FALSE(indicatorShown()) << "gone after " << indicatorFrames << " frames";
    // A volume change made anywhere (the panel, a key) shows it again, and so does unmuting.
    game->settings.musicVolume = 10;
    frame();
    EXPECT_TRUE(indicatorShown());
}

TEST_F(SoundFrames, TheIndicatorShowsInTheMenuToo)
{
    startGame();
    frame();
    keyDown(SDLK_m);
    frame();
    EXPECT_TRUE(indicatorShown());
}

}  // namespace
