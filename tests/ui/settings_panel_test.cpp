// The gear, the settings panel and its keys, seen through real frames: the same press rules as
// the menu's buttons, a press that acts once, the menus' buttons out of reach under it, and
// every change kept in the player's file.
#include <SDL_mixer.h>

#include <fstream>
#include <sstream>

#include "support/game_fixture.h"

namespace {

class SettingsPanelFrames : public GameFixture {
protected:
    // Move, rest a frame, press, hold for `held` frames, release: as a player clicks. (x, y)
    // is a game pixel; the event carries the window point over it, which is another point
    // once a row has put the window in full screen.
    void clickAndRelease(int x, int y, int held = 1)
    {
        const SDL_Point window = fromPicture(game->screen.pointer, x, y);
        moveMouse(window.x, window.y);
        frame();
        pushButton(SDL_MOUSEBUTTONDOWN, window);
        frame(held);
        pushButton(SDL_MOUSEBUTTONUP, window);
        frame();
    }
    // A button event where the pointer is, as SDL sends it: a press over the bars of a
    // whole-number fit is not a press on the picture.
    static void pushButton(Uint32 type, SDL_Point window)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = window.x;
        event.button.y = window.y;
        SDL_PushEvent(&event);
    }
    void openPanel()
    {
        frame();
        clickAndRelease(gearX + 10, gearY + 10);
        ASSERT_TRUE(game->state.settingsOpen);
    }
    // A press on a switch's row, left of its box, as on its label.
    void clickRow(SettingsRow row, int held = 1)
    {
        const Sprite area = rowArea(game->settingsPanel, row);
        clickAndRelease(area.x + 20, area.y + area.h / 2, held);
    }
    // A press `fromLeft` pixels into a volume's track, on its middle line.
    void clickTrack(SettingsRow row, int fromLeft)
    {
        const Sprite track = trackArea(game->settingsPanel, row);
        clickAndRelease(track.x + fromLeft, track.y + track.h / 2);
    }
    void pause()
    {
        startNewGame();
        frame();
        keyDown(SDLK_ESCAPE);
        frame();
        ASSERT_TRUE(game->state.paused);
    }
    std::string settingsFileText() const
    {
        std::ifstream in(configHome / "quendrath" / "settings.ini", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsPanelFrames, TheGearOpensThePanelWithTheMenuButtonsPressRules)
{
    struct Case {
        const char* name;
        int x;
        int y;
        bool moveWhileHeld;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"top-left pixel of the gear", gearX, gearY, false, true},
        {"last pixel inside", gearX + 31, gearY + 31, false, true},
        {"just right of it", gearX + 32, gearY + 10, false, false},
        {"just below it", gearX + 10, gearY + 32, false, false},
        {"a press the mouse moves during is cancelled", gearX + 10, gearY + 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        frame();
        moveMouse(c.x, c.y);
        frame();
        const int clicks = game->audio.clicksPlayed;
        pressMouse();
        if (c.moveWhileHeld) {
            moveMouse(c.x + 1, c.y);
        }
        frame();
        EXPECT_EQ(game->state.settingsOpen, c.opens);
        EXPECT_EQ(game->audio.clicksPlayed, clicks + (c.opens ? 1 : 0));
        EXPECT_TRUE(game->state.inTitle());
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsPanelFrames, OpensFromThePauseMenuAndNotInPlay)
{
    startGame();
    startNewGame();
    frame();
    keyDown(SDLK_F2);
    frame();
    EXPECT_FALSE(game->state.settingsOpen) << "F2 in play without the pause menu";
    keyDown(SDLK_ESCAPE);
    frame();
    ASSERT_TRUE(game->state.paused);
    keyDown(SDLK_F2);
    frame();
    EXPECT_TRUE(game->state.settingsOpen);
    // Esc closes the panel and leaves the pause menu open.
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(game->state.settingsOpen);
    EXPECT_TRUE(game->state.paused);
    // The gear of the pause menu, with the mouse.
    clickAndRelease(gearX + 5, gearY + 5);
    EXPECT_TRUE(game->state.settingsOpen);
    EXPECT_TRUE(game->state.paused);
    EXPECT_FALSE(game->input.live(Action::click)) << "the gear's press must not walk the hero later";
}

TEST_F(SettingsPanelFrames, ThePanelCoversNoneOfTheMenusButtonsWhichStillWork)
{
    startGame();
    openPanel();
    const Sprite& panel = game->settingsPanel.panel;
    for (const Button* button : {&game->menu.newGameButton, &game->menu.loadButton, &game->menu.saveButton,
                                 &game->menu.exitButton}) {
        const Sprite& b = button->normal;
        EXPECT_TRUE(b.x + b.w <= panel.x || panel.x + panel.w <= b.x || b.y + b.h <= panel.y ||
                    panel.y + panel.h <= b.y);
    }
    EXPECT_LE(panel.x + panel.w, 800);
    EXPECT_LE(panel.y + panel.h, 544);
    // New game with the panel open: play starts and the panel goes with the menu.
    const Button& newGame = game->menu.newGameButton;
    clickAndRelease(newGame.normal.x + 2, newGame.normal.y + 2);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.settingsOpen);
    closeIntroCard();

    // Save in the pause menu with the panel open: the slot list takes the panel's place.
    keyDown(SDLK_ESCAPE);
    frame();
    clickAndRelease(gearX + 5, gearY + 5);
    ASSERT_TRUE(game->state.settingsOpen);
    const Button& save = game->menu.saveButton;
    clickAndRelease(save.normal.x + 2, save.normal.y + 2);
    EXPECT_TRUE(game->state.paused);
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_FALSE(game->state.settingsOpen);
}

TEST_F(SettingsPanelFrames, TheGearClosesWhatItOpened)
{
    startGame();
    openPanel();
    clickAndRelease(gearX + 5, gearY + 5);
    EXPECT_FALSE(game->state.settingsOpen);
}

TEST_F(SettingsPanelFrames, APressOnARowActsOnceHoweverLongItIsHeld)
{
    startGame();
    openPanel();
    // Held for five frames: a switch flips once, not five times.
    clickRow(SettingsRow::fullscreen, 5);
    EXPECT_TRUE(game->settings.fullscreen);
    clickRow(SettingsRow::silentInBackground, 4);
    EXPECT_FALSE(game->settings.silentInBackground);
    clickRow(SettingsRow::wholeNumberScaling);
    EXPECT_TRUE(game->settings.wholeNumberScaling);
    EXPECT_TRUE(game->state.settingsOpen);
}

TEST_F(SettingsPanelFrames, TheDisplayRowsChangeTheWindowInTheFrameOfThePress)
{
#ifdef _WIN32
    // SDL's Windows build leaves the resize of a full-screen window to the Windows video
    // driver's own messages (SDL_video.c, SDL_UpdateFullscreenMode); the dummy driver sends none.
    GTEST_SKIP() << "on Windows SDL's dummy driver does not resize a window to full screen";
#endif
    // Each step is read in the frame that made it: the window is in full screen (the
    // desktop's own mode) or is not, and the picture's fit is sharp scaling to the whole
    // screen or the largest whole factor, as the rows now say.
    struct Step {
        const char* name;
        SettingsRow row;
        bool byKey;  // Enter on the row instead of a press on it
        bool fullscreen;
        bool wholeNumber;
    };
    const std::vector<Step> steps = {
        {"a press on full screen", SettingsRow::fullscreen, false, true, false},
        {"a press on whole-number scaling", SettingsRow::wholeNumberScaling, false, true, true},
        {"Enter on whole-number scaling", SettingsRow::wholeNumberScaling, true, true, false},
        {"Enter on full screen", SettingsRow::fullscreen, true, false, false},
        {"whole-number scaling in the window", SettingsRow::wholeNumberScaling, false, false, true},
        {"full screen with whole numbers on", SettingsRow::fullscreen, false, true, true},
    };
    startGame();
    openPanel();
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    ASSERT_GT(desktop.w, pictureWidth);
    ASSERT_LT(desktop.w, 2 * pictureWidth) << "the whole-number steps need a desktop of one whole factor";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.byKey) {
            game->settingsPanel.selected = static_cast<int>(step.row);
            keyDown(SDLK_RETURN);
            frame();
        } else {
            // The frame of the press, not the frames of the whole click.
            const Sprite area = rowArea(game->settingsPanel, step.row);
            const SDL_Point window = fromPicture(game->screen.pointer, area.x + 20, area.y + area.h / 2);
            moveMouse(window.x, window.y);
            frame();
            pushButton(SDL_MOUSEBUTTONDOWN, window);
            frame();
            pushButton(SDL_MOUSEBUTTONUP, window);
        }
        ASSERT_EQ(game->settings.fullscreen, step.fullscreen);
        ASSERT_EQ(game->settings.wholeNumberScaling, step.wholeNumber);
        const Uint32 flags = SDL_GetWindowFlags(game->window);
        EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, step.fullscreen);
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(game->window, &width, &height);
        if (step.fullscreen) {
            EXPECT_EQ(width, desktop.w);
            EXPECT_EQ(height, desktop.h);
        }
        // The dummy driver leaves the window at the desktop's size when full screen ends, so
        // the windowed steps still have room for the two fits to differ.
        ASSERT_NE(fitPicture(width, height, true).area.w, fitPicture(width, height, false).area.w);
        const PictureFit expected = fitPicture(width, height, step.wholeNumber);
        const PictureFit& fit = game->screen.fit;
        EXPECT_EQ(fit.area.x, expected.area.x);
        EXPECT_EQ(fit.area.y, expected.area.y);
        EXPECT_EQ(fit.area.w, expected.area.w);
        EXPECT_EQ(fit.area.h, expected.area.h);
        EXPECT_EQ(fit.wholeFactor, expected.wholeFactor);
        if (step.wholeNumber) {
            EXPECT_EQ(fit.area.w, pictureWidth) << "one whole factor on this desktop";
        }
        frame();
    }
    // Both kept for the next start.
    EXPECT_NE(settingsFileText().find("fullscreen = true\n"), std::string::npos) << settingsFileText();
}

TEST_F(SettingsPanelFrames, APressOnATrackSetsTheVolumeUnderThePointer)
{
    struct Case {
        SettingsRow row;
        int fromLeft;
        int expected;
    };
    const int last = 159;  // the track is 160 pixels wide
    const std::vector<Case> cases = {
        {SettingsRow::musicVolume, last, maxVolume},
        {SettingsRow::musicVolume, -30, 0},  // left of the track, on its row: silent
        {SettingsRow::musicVolume, 0, 0},
        {SettingsRow::musicVolume, last, maxVolume},
        {SettingsRow::soundVolume, last + 10, maxVolume},  // right of it: full scale
        {SettingsRow::soundVolume, last / 2, 64},
        {SettingsRow::soundVolume, 1, 1},
    };
    startGame();
    openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.row)) + " at " + std::to_string(c.fromLeft));
        clickTrack(c.row, c.fromLeft);
        const int volume = c.row == SettingsRow::musicVolume ? game->settings.musicVolume : game->settings.soundVolume;
        EXPECT_EQ(volume, c.expected);
    }
    // The mixer follows at once, and the file holds the last values.
    EXPECT_EQ(Mix_VolumeMusic(-1), maxVolume);
    EXPECT_EQ(Mix_VolumeChunk(game->audio.clickSound, -1), 1);
    EXPECT_NE(settingsFileText().find("music_volume = 128\nsound_volume = 1\n"), std::string::npos)
        << settingsFileText();
}

TEST_F(SettingsPanelFrames, TheCrossClosesThePanel)
{
    startGame();
    openPanel();
    const Button& close = game->settingsPanel.close;
    clickAndRelease(close.normal.x + 3, close.normal.y + 3);
    EXPECT_FALSE(game->state.settingsOpen);
    EXPECT_EQ(game->settings, Settings{});
}

TEST_F(SettingsPanelFrames, KeysChangeTheSameValues)
{
    struct Case {
        const char* name;
        std::vector<SDL_Keycode> keys;
        Settings expected;
    };
    const auto with = [](auto change) {
        Settings s;
        change(s);
        return s;
    };
    std::vector<SDL_Keycode> manyRights(20, SDLK_RIGHT);
    manyRights.insert(manyRights.begin(), {SDLK_DOWN, SDLK_DOWN});
    std::vector<SDL_Keycode> manyLefts(10, SDLK_LEFT);
    manyLefts.insert(manyLefts.begin(), {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN});
    const std::vector<Case> cases = {
        {"Enter flips the first row", {SDLK_RETURN}, with([](Settings& s) { s.fullscreen = true; })},
        {"right flips a switch too", {SDLK_DOWN, SDLK_RIGHT}, with([](Settings& s) { s.wholeNumberScaling = true; })},
        {"left lowers the music a step", {SDLK_DOWN, SDLK_DOWN, SDLK_LEFT},
         with([](Settings& s) { s.musicVolume = 50 - volumeStep; })},
        {"right raises it up to full scale and no further", manyRights,
         with([](Settings& s) { s.musicVolume = maxVolume; })},
        {"left lowers the sounds down to silent and no further", manyLefts,
         with([](Settings& s) { s.soundVolume = 0; })},
        {"up from the first row wraps to the three entries under the panel, and up past them to the last row",
         {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RETURN}, with([](Settings& s) { s.renderer = RendererChoice::gpu; })},
        {"left steps the renderer back from auto to software, and up again is the row above",
         {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT, SDLK_UP, SDLK_RIGHT},
         with([](Settings& s) { s.renderer = RendererChoice::software; s.difficulty = Difficulty::gentle; })},
        {"right steps the renderer through GPU and software back to auto",
         {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT}, Settings{}},
        {"left flips the difficulty too, and up again is the row above",
         {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_LEFT, SDLK_UP, SDLK_RIGHT},
         with([](Settings& s) { s.difficulty = Difficulty::gentle; s.silentInBackground = false; })},
        {"left and right on the entries under the panel change nothing", {SDLK_UP, SDLK_LEFT, SDLK_RIGHT, SDLK_LEFT},
         Settings{}},
        {"Enter on a volume changes nothing", {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, Settings{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        frame();
        keyDown(SDLK_F2);
        frame();
        ASSERT_TRUE(game->state.settingsOpen);
        for (SDL_Keycode key : c.keys) {
            keyDown(key);
        }
        frame();
        EXPECT_EQ(game->settings, c.expected);
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsPanelFrames, ArrowsAndEnterDoNothingWhileThePanelIsClosed)
{
    startGame();
    frame();
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_DOWN, SDLK_RIGHT, SDLK_LEFT, SDLK_UP}) {
        keyDown(key);
    }
    frame();
    keyDown(SDLK_F2);
    frame();
    EXPECT_EQ(game->settings, Settings{});
    EXPECT_EQ(game->settingsPanel.selected, 0);
}

TEST_F(SettingsPanelFrames, LeavingThePauseMenuClosesThePanel)
{
    startGame();
    pause();
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    keyDown(SDLK_ESCAPE);  // closes the panel
    keyDown(SDLK_ESCAPE);  // then the pause menu
    frame();
    EXPECT_FALSE(game->state.paused);
    EXPECT_FALSE(game->state.settingsOpen);
}

}  // namespace

// Down from the first row reaches every row and then the Keys entry, lit as if hovered (and
// the next step, to Export beside it, leaves it unlit), and Enter there opens the key bindings
// page.
TEST_F(SettingsPanelFrames, TheKeyboardWalkReachesTheKeysEntryAndEnterOpensThePage)
{
    startGame();
    frame();
    keyDown(SDLK_F2);
    frame();
    std::vector<int> visited;
    for (int k = 0; k < settingsRowCount; ++k) {
        keyDown(SDLK_DOWN);
        frame();
        visited.push_back(game->settingsPanel.selected);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, keysEntry}));
    EXPECT_FALSE(game->bindingsPage.open);
    const Sprite entry = entryArea(game->bindingsPage);
    const SDL_Color lit = pixel(entry.x + 3, entry.y + entry.h / 2);
    keyDown(SDLK_DOWN);  // on to Export: the Keys entry is no longer lit
    frame();
    const SDL_Color unlit = pixel(entry.x + 3, entry.y + entry.h / 2);
    EXPECT_NE(describe(lit), describe(unlit));
    keyDown(SDLK_UP);
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_TRUE(game->bindingsPage.open);
    EXPECT_EQ(game->settings, Settings{}) << "Enter there changes no setting";
}

// A press on a volume's track sets it; while the button stays down the knob follows the
// pointer, off the row too, and stops following once the button is let go.
TEST_F(SettingsPanelFrames, AVolumeFollowsADragUntilTheButtonIsLetGo)
{
    startGame();
    frame();
    keyDown(SDLK_F2);
    frame();
    const Sprite track = trackArea(game->settingsPanel, SettingsRow::musicVolume);
    const int y = track.y + track.h / 2;
    moveMouse(track.x + 10, y);
    frame();
    pressMouse();
    frame();
    EXPECT_EQ(game->settings.musicVolume, volumeAtTrack(game->settingsPanel, track.x + 10));
    for (const int x : {track.x + 60, track.x + track.w - 20, track.x + 30}) {
        moveMouse(x, y + 80);  // below the row, over the sound volume's row
        frame();
        EXPECT_EQ(game->settings.musicVolume, volumeAtTrack(game->settingsPanel, x));
        EXPECT_EQ(game->settings.soundVolume, 50);
    }
    const int letGo = game->settings.musicVolume;
    releaseMouse();
    frame();
    moveMouse(track.x + track.w - 5, y);
    frame();
    EXPECT_EQ(game->settings.musicVolume, letGo);
}

// The renderer row says which path this run took and why; a changed setting says it waits for
// the next start, and stepping back to what the run started with says why again.
TEST_F(SettingsPanelFrames, TheRendererRowShowsThePathTakenAndWhy)
{
    game->settings.language = Language::english;
    game->settingsFile.languageForThisRun = Language::english;
    startGame();
    frame();
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    // SDL's dummy driver has no OpenGL, so auto draws in software; the line says why (here no
    // OpenGL, or no GPU at all).
    const std::string why = textsFor(Language::english).rendererReasons[static_cast<int>(game->rendererPick.reason)];
    EXPECT_TRUE(why == "No OpenGL here" || why == "No GPU here") << why;
    EXPECT_EQ(game->settingsPanel.rendererValue.renderedText, "Auto: software");
    EXPECT_EQ(game->settingsPanel.rendererLine.renderedText, why);
    const Sprite row = rowArea(game->settingsPanel, SettingsRow::renderer);
    const Sprite line = game->settingsPanel.rendererLine.sprite;
    EXPECT_GE(line.y, row.y + row.h);
    EXPECT_LE(line.y + line.h, game->settingsPanel.footer.sprite.y);
    for (SDL_Keycode key : {SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_RIGHT}) {
        keyDown(key);
        frame();
    }
    EXPECT_EQ(game->settings.renderer, RendererChoice::gpu);
    EXPECT_EQ(game->settingsPanel.rendererValue.renderedText, "GPU");
    EXPECT_EQ(game->settingsPanel.rendererLine.renderedText, "Changes at the next start");
    keyDown(SDLK_LEFT);
    frame();
    EXPECT_EQ(game->settingsPanel.rendererValue.renderedText, "Auto: software");
    EXPECT_EQ(game->settingsPanel.rendererLine.renderedText, why);
}
