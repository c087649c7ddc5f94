// Replays through the real frame: a game played by pushed events while it is recorded, then the
// file played back in a fresh game, which must end in the same state with the same digest.
#include "support/game_fixture.h"

#include <algorithm>
#include <functional>
#include <random>
#include <fstream>
#include <sstream>

#include "app/replay.h"
#include "core/warning.h"
#include "play/save_step.h"
#include "play/game.h"

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReplayFrames : public GameInOwnTree {
protected:
    fs::path replayPath() const { return tree->root() / "game.qreplay"; }

    void startRecorded()
    {
        startGame();
        std::string failure;
        ASSERT_TRUE(startRecording(*game, replayPath().string(), failure)) << failure;
    }

    // New game, a walk beside the village's elf and a fight with it, the pause menu and its
    // settings panel opened and closed, the window losing and getting the focus, a walk onto
    // the portal and Space.
    void playAGame()
    {
        startNewGame();
        frame();
        clickFrameByFrame(110, 400);  // toward the elf at (75, 440)
        frame(260);
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        keyDown(SDLK_F2);
        frame();
        keyUp(SDLK_F2);
        keyDown(SDLK_DOWN);
        frame();
        keyUp(SDLK_DOWN);
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        frame();
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
        keyDown(SDLK_ESCAPE);  // out of the pause menu the focus loss opened
        frame();
        keyUp(SDLK_ESCAPE);
        clickFrameByFrame(112, 144);  // the portal to the ruins
        frame(300);
        keyDown(SDLK_SPACE);
        frame();
        keyUp(SDLK_SPACE);
        frame(30);
    }

    // A fresh game in place of the one that recorded, to play the file back.
    void startPlayback(bool checking)
    {
        endGame();
        game = std::make_unique<Game>();
        Replay replay;
        std::string failure;
        ASSERT_TRUE(readReplay(replayPath().string(), replay, failure)) << failure;
        ASSERT_TRUE(preparePlayback(*game, std::move(replay), 0, failure)) << failure;
        game->replay.checking = checking;
        startGame();
    }

    void playToTheEnd()
    {
        const int frames = game->replay.replay.frameCount;
        while (game->state.running && game->replay.frame < frames) {
            frame();
        }
    }
};

TEST_F(ReplayFrames, aRecordedGameEndsInTheSameStateWhenPlayedBack)
{
    startRecorded();
    playAGame();
    ASSERT_TRUE(game->world.code.is("03")) << "the scripted game did not reach the ruins";
    ASSERT_LT(game->hero.hitPoints, 10) << "the scripted game had no fight";
    const std::string recorded = finalStateText(*game);
    endGame();
    ASSERT_NE(fileText(replayPath()).find("\nend "), std::string::npos);

    startPlayback(true);
    playToTheEnd();
    EXPECT_EQ(finalStateText(*game), recorded);
}

TEST_F(ReplayFrames, theReplayPlaysByItsOwnSettingsNotThePlayers)
{
    // Recorded on Gentle, where the elf's blows cost the hero half as much; played back by a
    // player whose settings are the defaults (Normal), the fight must still go as it went.
    startGame();
    game->settings.difficulty = Difficulty::gentle;
    std::string failure;
    ASSERT_TRUE(startRecording(*game, replayPath().string(), failure)) << failure;
    playAGame();
    const std::string recorded = finalStateText(*game);
    endGame();
    std::error_code ignored;
    fs::remove_all(configHome / "quendrath", ignored);

    startPlayback(true);
    EXPECT_EQ(game->settings.difficulty, Difficulty::gentle);
    playToTheEnd();
    EXPECT_EQ(finalStateText(*game), recorded);
    EXPECT_FALSE(fs::exists(configHome / "quendrath" / "settings.ini")) << "the replay wrote the player's settings";
}

TEST_F(ReplayFrames, takingOverPlaysOnFromTheFrameTheReplayStoodAt)
{
    startRecorded();
    playAGame();
    const std::string recorded = finalStateText(*game);
    const int frames = game->replay.frame;
    endGame();

    // Halfway through, a click offers to take over and Enter takes it; the player's input from
    // then on is what the replay would have given, so the game ends where the recording did.
    Replay replay;
    std::string failure;
    ASSERT_TRUE(readReplay(replayPath().string(), replay, failure)) << failure;
    startPlayback(false);
    const int half = frames / 2;
    while (game->replay.frame < half - 1) {
        frame();
    }
    pressMouse(SDL_BUTTON_RIGHT);
    frame();
    ASSERT_TRUE(replayOfferOpen(*game));
    ASSERT_EQ(game->replay.frame, half);
    const std::string atOffer = finalStateText(*game);
    keyDown(SDLK_RETURN);
    holdReplayOffer(*game);
    ASSERT_FALSE(replayOfferOpen(*game));
    ASSERT_EQ(game->replay.mode, ReplaySession::Mode::off);
    EXPECT_EQ(finalStateText(*game), atOffer) << "taking over changed the game";

    // The rest of the recorded frames, given as the player's own events would give them.
    for (const ReplayFrame& recordedFrame : replay.frames) {
        if (recordedFrame.frame < half) {
            continue;
        }
        while (game->replay.frame < recordedFrame.frame) {
            frame();
            game->replay.frame += 1;
        }
        for (const InputEvent& event : recordedFrame.events) {
            SDL_Event sdl{};
            switch (event.kind) {
            case InputEvent::Kind::pointer:
                moveMouse(event.a, event.b);
                continue;
            case InputEvent::Kind::press:
            case InputEvent::Kind::release:
                break;
            default:
                continue;  // the focus came back before the half; nothing else is in the game
            }
            const bool down = event.kind == InputEvent::Kind::press;
            switch (static_cast<Action>(event.a)) {
            case Action::click:
                down ? pressMouse() : releaseMouse();
                break;
            case Action::space:
                down ? keyDown(SDLK_SPACE) : keyUp(SDLK_SPACE);
                break;
            case Action::pause:
                down ? keyDown(SDLK_ESCAPE) : keyUp(SDLK_ESCAPE);
                break;
            default:
                FAIL() << "the second half has an action the test does not give: " << event.a;
            }
            (void)sdl;
        }
    }
    while (game->replay.frame < frames) {
        frame();
        game->replay.frame += 1;
    }
    EXPECT_EQ(finalStateText(*game), recorded);
}

// Input that is more than a press and a release: a double click, which the menus keep from
// choosing in the list its first click opened; a touchscreen's taps, which show the controls,
// press them and take a portal; an arrow, which walks the menus as well as the hero; a key
// bound to nothing, which leaves the ending. Each is given through SDL's queue while the game
// records, and the replay, played in a fresh game, ends where the recorded game did.
TEST_F(ReplayFrames, theInputOfEachKindPlaysBackAsItCame)
{
    // A used save in slots 2 and 3, whose rows open under Load; one at the sealed door with
    // both halves in slot 1.
    const char* const usedSave = "100 100 02 7 75 440 5 200 200 5 ";
    const char* const atTheDoor = "432 48 03 10 75 440 0 200 200 0 \nquest 1 items=lr opened=0 blows=10 drunk=1 frames=900\n";
    const auto middleOf = [](TouchControl control) {
        const Sprite area = touchControlArea(control);
        return SDL_Point{area.x + area.w / 2, area.y + area.h / 2};
    };
    struct Case {
        const char* name;
        std::function<void()> play;
        std::function<bool()> reached;  // the recorded game shows what the case is about
    };
    const Case cases[] = {
        {"a double click on Load",
         [&] {
             const Button& load = game->menu.loadButton;
             moveMouse(load.normal.x + 30, load.normal.y + 10);
             frame();
             pressMouse();
             frame();
             releaseMouse();
             frame(4);
             pressMouse(SDL_BUTTON_LEFT, 2);
             frame();
             releaseMouse();
             frame(10);
         },
         [&] { return game->state.slotListOpen && game->state.inTitle(); }},
        {"taps on the touch controls",
         [&] {
             startNewGame();
             game->elfA.aggroRange = 0;
             tap(400, 300);
             frame(120);
             const SDL_Point inventory = middleOf(TouchControl::inventory);
             tap(inventory.x, inventory.y);
             frame();
             tap(inventory.x, inventory.y);
             frame();
             const SDL_Point pause = middleOf(TouchControl::pause);
             tap(pause.x, pause.y);
             frame(10);
         },
         [&] { return game->state.paused && !game->state.inventoryOpen && game->touch.shown; }},
        {"a tap on the hero on a portal",
         [&] {
             startNewGame();
             game->elfA.aggroRange = 0;
             tap(21 * 32 + 16, 9 * 32 + 16);  // the portal into the wood
             frame(300);
             tap(game->hero.centreX(), game->hero.centreY());
             frame(60);
         },
         [&] { return game->world.code.is("02"); }},
        {"arrows in the main menu",
         [&] {
             frame();
             keyDown(SDLK_DOWN);
             frame();
             keyUp(SDLK_DOWN);
             frame();
             keyDown(SDLK_RETURN);
             frame();
             keyUp(SDLK_RETURN);
             frame(10);
         },
         [&] { return game->state.playing(); }},
        {"a key bound to nothing leaves the ending",
         [&] {
             loadFromSlot(1);
             frame();
             keyDown(SDLK_SPACE);
             frame();
             keyUp(SDLK_SPACE);
             frame(5);
             ASSERT_EQ(game->state.mode, Mode::ending);
             keyDown(SDLK_x);
             frame();
             keyUp(SDLK_x);
             frame(5);
         },
         [&] { return game->state.inTitle() && game->quest.sealOpened; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        writeSlot(1, atTheDoor);
        writeSlot(2, usedSave);
        writeSlot(3, usedSave);
        std::string failure;
        ASSERT_TRUE(startRecording(*game, replayPath().string(), failure)) << failure;
        c.play();
        ASSERT_TRUE(c.reached()) << finalStateText(*game);
        const std::string recorded = finalStateText(*game);
        endGame();
        startPlayback(true);
        playToTheEnd();
        EXPECT_EQ(finalStateText(*game), recorded);
        TearDown();
        SetUp();
    }
}

// A replay that stands on New game's intro card, taken over: the player plays at once, with no
// card of the replay's left over them and none shown anew.
TEST_F(ReplayFrames, takingOverOnTheIntroCardPlaysAtOnce)
{
    startRecorded();
    pressNewGame();
    frame(30);
    endGame();

    startPlayback(false);
    while (game->replay.frame < 20) {
        frame();
    }
    ASSERT_TRUE(game->state.introOpen) << "the replay stands on the card";
    pressMouse(SDL_BUTTON_RIGHT);
    frame();
    ASSERT_TRUE(replayOfferOpen(*game));
    keyDown(SDLK_RETURN);
    holdReplayOffer(*game);
    ASSERT_EQ(game->replay.mode, ReplaySession::Mode::off);
    keyUp(SDLK_RETURN);
    releaseMouse(SDL_BUTTON_RIGHT);
    frame();
    EXPECT_FALSE(game->state.introOpen);
    const int heroX = game->hero.centreX();
    keyDown(SDLK_RIGHT);
    frame(20);
    keyUp(SDLK_RIGHT);
    EXPECT_GT(game->hero.centreX(), heroX) << "the player's first key walks";
}

TEST_F(ReplayFrames, aFailedSaveNamesTheReplayOfItsGame)
{
    startRecorded();
    startNewGame();
    frame();
    // A file where the save folder should be: nothing can be written under it.
    std::ofstream(tree->root() / "not a folder") << "x";
    game->saveFolder = (tree->root() / "not a folder" / "save").string();
    std::FILE* said = std::tmpfile();
    ASSERT_NE(said, nullptr);
    setWarningOutput(said);
    EXPECT_FALSE(saveGame(*game, 1));
    setWarningOutput(stderr);
    std::rewind(said);
    char line[2048] = "";
    ASSERT_NE(std::fgets(line, sizeof line, said), nullptr);
    std::fclose(said);
    EXPECT_NE(std::string(line).find("not saved"), std::string::npos) << line;
    EXPECT_NE(std::string(line).find(replayPath().string()), std::string::npos) << line;
}

TEST_F(ReplayFrames, aReplayOfOtherMapsOrAnotherVersionIsRefused)
{
    startRecorded();
    startNewGame();
    frame(10);
    endGame();
    const std::string text = fileText(replayPath());

    struct Case {
        const char* name;
        std::string from;
        std::string to;
        const char* says;
    } cases[] = {
        {"other maps", "\nmaps ", "\nmaps 0", "other maps"},
        {"another version", "\ngame ", "\ngame 0.", "recorded by Quendrath 0."},
        {"a later format", "quendrath replay 3\n", "quendrath replay 4\n", "format 4"},
        // Recorded before New game's intro card: its first key or click would close the card.
        {"the format before the intro card", "quendrath replay 3\n", "quendrath replay 1\n",
         "a replay of format 1, this game plays formats 2 to 3"},
    };
    for (const Case& one : cases) {
        std::string changed = text;
        changed.replace(changed.find(one.from), one.from.size(), one.to);
        const fs::path path = tree->root() / "changed.qreplay";
        std::ofstream(path, std::ios::binary) << changed;
        Replay replay;
        std::string failure;
        EXPECT_FALSE(readReplay(path.string(), replay, failure)) << one.name;
        EXPECT_NE(failure.find("cannot be played"), std::string::npos) << one.name << ": " << failure;
        EXPECT_NE(failure.find(one.says), std::string::npos) << one.name << ": " << failure;
    }
}

TEST(ReplayFolder, TheNewestReplaysAreKeptAndNothingElseIsTouched)
{
    const fs::path folder = fs::temp_directory_path() / ("quendrath-replays-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // Runs in the same second take names that sort after the first one's.
    std::vector<std::string> made;
    for (int n = 0; n < 7; ++n) {
        const std::string path = newReplayPath(folder.string());
        std::ofstream(path) << n;
        made.push_back(fs::path(path).filename().string());
    }
    std::vector<std::string> sorted = made;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, made) << "the names do not sort in the order they were made";
    std::ofstream(folder / "notes.txt") << "mine";
    fs::create_directory(folder / "replay-folder.qreplay");

    removeOldReplays(folder.string(), 3);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {made[4], made[5], made[6], "notes.txt", "replay-folder.qreplay"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    fs::remove_all(folder);
}

}  // namespace
