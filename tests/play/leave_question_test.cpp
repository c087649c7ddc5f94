// Exit and Main menu with an autosave that cannot be written: the game is not left with its
// play lost. The failure shows and the question asks whether to leave without saving; Yes
// leaves, No goes back to the pause menu. Through the real frames, on SDL's dummy drivers.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_edge.h"
#include "play/game.h"
#include "save/save_file.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "ui/main_menu.h"
#include "ui/pause_menu.h"
#ifndef _WIN32
#include "support/small_disk.h"
#endif

namespace fs = std::filesystem;

namespace {

const Texts& russian = textsFor(Language::russian);

// Why the autosave cannot be written. A full or read-only disk needs a small file system of
// its own (root, Linux); a file standing where the save folder should be fails everywhere.
enum class Failure { fileInPlace, fullDisk, readOnlyDisk };

struct FailureCase {
    const char* name;
    Failure failure;
    const char* warned;  // what the warning line says of the cause
};

const FailureCase failures[] = {
    {"a file where the save folder should be", Failure::fileInPlace, "the game was not saved"},
    {"the save folder's disk full", Failure::fullDisk, "No space left"},
    {"the save folder's disk read-only", Failure::readOnlyDisk, "Read-only"},
};

struct LeavingCase {
    const char* name;
    Leaving leaving;
};

const LeavingCase leavings[] = {
    {"Exit", Leaving::quit},
    {"Main menu", Leaving::toTitle},
};

bool overlaps(const Sprite& a, const Sprite& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

class LeavingUnsaved : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        startGame();
        startNewGame();
        moveMouse(100, 500);  // a free cell of the field, clear of every button
        frame();
        game->elfA.aggroRange = 0;
        game->elfB.aggroRange = 0;
        game->hero.placeAt(80, 80);
        frame();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
#ifndef _WIN32
        disk.reset();
#endif
        tree.reset();
    }

    // The next case starts from a new game in a new tree.
    void again()
    {
        TearDown();
        SetUp();
    }

    // Makes the autosave fail as `failure` says; false (with the test skipped) when the case
    // needs a disk this machine cannot mount.
    bool spoil(Failure failure)
    {
        if (failure == Failure::fileInPlace) {
            const fs::path blocked = tree->root() / "blocked";
            std::ofstream(blocked) << "not a folder";
            game->saveFolder = textFromPath(blocked);
            return true;
        }
#ifdef _WIN32
        return false;
#else
        disk = std::make_unique<SmallDisk>();
        if (!disk->unavailable().empty()) {
            return false;
        }
        fs::create_directory(disk->root() / "save");
        game->saveFolder = textFromPath(disk->root() / "save");
        if (failure == Failure::fullDisk) {
            disk->fill();
        } else {
            disk->makeReadOnly();
        }
        return true;
#endif
    }

    // The folder made writable again, as a player who freed space or fixed it would.
    void mend(Failure failure)
    {
        if (failure == Failure::fileInPlace) {
            fs::remove(pathFromText(game->saveFolder));
            fs::create_directory(pathFromText(game->saveFolder));
        } else {
            game->saveFolder = textFromPath(tree->saveFolder());
        }
    }

    const Button& buttonOf(Leaving leaving) const
    {
        return leaving == Leaving::quit ? game->menu.exitButton : game->menu.titleButton;
    }

    // Esc (unless paused), then a press on the button, frame by frame as a player's mouse gives it.
    void pressInPauseMenu(Leaving leaving)
    {
        if (!game->state.paused) {
            keyDown(SDLK_ESCAPE);
            frame();
            keyUp(SDLK_ESCAPE);
        }
        ASSERT_TRUE(game->state.paused);
        const Button& button = buttonOf(leaving);
        moveMouse(button.normal.x + 20, button.normal.y + 10);
        frame();
        pressMouse();
        frame();
        releaseMouse();
        frame();
    }

    // The question is on screen: its line's pixels are those of the right text on its panel.
    void expectQuestionDrawn(Leaving leaving)
    {
        const LeaveQuestion& question = game->leaveQuestion;
        const Sprite& shown = question.question.sprite;
        ASSERT_GT(shown.w, 0);
        const SDL_Rect area{shown.x, shown.y, shown.w, shown.h};
        const std::vector<SDL_Color> onScreen = pixels(area);
        TextLabel expected;
        expected.setText(leaving == Leaving::quit ? russian.quitUnsavedQuestion : russian.titleUnsavedQuestion);
        expected.sprite.x = shown.x;
        expected.sprite.y = shown.y;
        SDL_RenderClear(gRenderer);
        question.panel.draw();
        expected.draw();
        const std::vector<SDL_Color> drawn = pixels(area);
        bool same = onScreen.size() == drawn.size();
        for (size_t n = 0; same && n < drawn.size(); ++n) {
            same = onScreen[n].r == drawn[n].r && onScreen[n].g == drawn[n].g && onScreen[n].b == drawn[n].b;
        }
        EXPECT_TRUE(same) << "the question's line is not drawn as its text";
    }

#ifndef _WIN32
    std::unique_ptr<SmallDisk> disk;
#endif
};

// Each way the autosave can fail, at Exit and at Main menu: nothing is left, the failure is
// said on screen and on standard error, and the question is drawn over the pause menu.
TEST_F(LeavingUnsaved, AFolderThatTakesNoAutosaveAsksInsteadOfLeaving)
{
    for (const FailureCase& failure : failures) {
        for (const LeavingCase& leaving : leavings) {
            SCOPED_TRACE(std::string(failure.name) + ", " + leaving.name);
            if (!spoil(failure.failure)) {
                std::cout << "[ SKIPPED  ] " << failure.name << ": no small disk to fill here\n";
                again();
                continue;
            }
            testing::internal::CaptureStderr();
            pressInPauseMenu(leaving.leaving);
            const std::string warnings = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(game->state.running);
            EXPECT_TRUE(game->state.playing());
            EXPECT_TRUE(game->state.paused);
            EXPECT_TRUE(game->state.leaveQuestionOpen);
            EXPECT_EQ(game->leaveQuestion.leaving, leaving.leaving);
            EXPECT_NE(warnings.find(failure.warned), std::string::npos) << warnings;
            EXPECT_TRUE(game->notice.shown());
            EXPECT_EQ(game->notice.label.renderedText, russian.notSavedNotice);
            EXPECT_EQ(game->leaveQuestion.failure.renderedText, russian.notSavedNotice);
            EXPECT_FALSE(slotExists(autosaveSlot));
            expectQuestionDrawn(leaving.leaving);
            // Frames go by and the question waits for an answer.
            frame(30);
            EXPECT_TRUE(game->state.running);
            EXPECT_TRUE(game->state.leaveQuestionOpen);
            again();
        }
    }
}

// Every way of answering, by the mouse, the keys and the pad's walk: Yes leaves without the
// save (and tries it no more), No goes back to the pause menu as it stood, from which the
// game, once the folder takes it again, is left with its autosave.
TEST_F(LeavingUnsaved, YesLeavesWithoutTheSaveAndNoGoesBackToThePauseMenu)
{
    enum class Way { clickYes, clickNo, enterAtFirst, arrowThenEnter, pauseKey, padRightThenA };
    struct Answer {
        const char* name;
        Way way;
        bool yes;
    };
    const Answer answers[] = {
        {"a click on Yes", Way::clickYes, true},
        {"a click on No", Way::clickNo, false},
        {"Enter on the first focus, No", Way::enterAtFirst, false},
        {"an arrow to Yes, then Enter", Way::arrowThenEnter, true},
        {"the pause key", Way::pauseKey, false},
        {"the pad's walk to Yes, then A", Way::padRightThenA, true},
    };
    for (const Answer& answer : answers) {
        for (const LeavingCase& leaving : leavings) {
            SCOPED_TRACE(std::string(answer.name) + ", " + leaving.name);
            ASSERT_TRUE(spoil(Failure::fileInPlace));
            testing::internal::CaptureStderr();
            pressInPauseMenu(leaving.leaving);
            testing::internal::GetCapturedStderr();
            ASSERT_TRUE(game->state.leaveQuestionOpen);
            SDL_Joystick* stick = nullptr;
            const int clicks = game->audio.clicksPlayed;
            testing::internal::CaptureStderr();
            switch (answer.way) {
            case Way::clickYes:
            case Way::clickNo: {
                const Button& on = answer.way == Way::clickYes ? game->leaveQuestion.answers.yes
                                                               : game->leaveQuestion.answers.no;
                clickFrameByFrame(on.normal.x + 10, on.normal.y + 10);
                break;
            }
            case Way::enterAtFirst:
                keyDown(SDLK_RETURN);
                frame();
                keyUp(SDLK_RETURN);
                break;
            case Way::arrowThenEnter:
                keyDown(SDLK_RIGHT);
                frame();
                keyUp(SDLK_RIGHT);
                keyDown(SDLK_RETURN);
                frame();
                keyUp(SDLK_RETURN);
                break;
            case Way::pauseKey:
                keyDown(SDLK_ESCAPE);
                frame();
                keyUp(SDLK_ESCAPE);
                break;
            case Way::padRightThenA:
                SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
                stick = plugInVirtualPad();
                ASSERT_NE(stick, nullptr);
                frame();
                for (const SDL_GameControllerButton button :
                     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A}) {
                    SDL_JoystickSetVirtualButton(stick, button, 1);
                    frame();
                    SDL_JoystickSetVirtualButton(stick, button, 0);
                    frame();
                }
                break;
            }
            frame();
            const std::string warnings = testing::internal::GetCapturedStderr();
            unplugVirtualPad(stick);
            EXPECT_FALSE(game->state.leaveQuestionOpen);
            EXPECT_GE(game->audio.clicksPlayed, clicks + 1);
            if (answer.yes) {
                EXPECT_EQ(game->state.running, leaving.leaving == Leaving::toTitle);
                EXPECT_EQ(game->state.inTitle(), leaving.leaving == Leaving::toTitle);
                // Left without the save: not tried again on the way out.
                EXPECT_EQ(warnings.find("not saved"), std::string::npos) << warnings;
            } else {
                EXPECT_TRUE(game->state.running);
                EXPECT_TRUE(game->state.playing());
                EXPECT_TRUE(game->state.paused);
                // The menu's buttons work again: with the folder mended, the same button leaves
                // and the autosave holds the game.
                mend(Failure::fileInPlace);
                pressInPauseMenu(leaving.leaving);
                EXPECT_FALSE(game->state.leaveQuestionOpen);
                EXPECT_EQ(game->state.running, leaving.leaving == Leaving::toTitle);
                ASSERT_TRUE(slotExists(autosaveSlot));
                EXPECT_EQ(readSlot(autosaveSlot).substr(0, 9), "80 80 01 ");
            }
            EXPECT_FALSE(slotExists(1));
            again();
        }
    }
}

// No question takes a press that began before it was shown, and no Yes lies where a double
// click on Exit or Main menu lands: its second press, and a press held on from the pause menu
// while Enter asked, answer nothing; the next press does.
TEST_F(LeavingUnsaved, APressBegunBeforeTheQuestionAnswersNothing)
{
    for (const LeavingCase& leaving : leavings) {
        SCOPED_TRACE(std::string("a double click on ") + leaving.name);
        ASSERT_TRUE(spoil(Failure::fileInPlace));
        keyDown(SDLK_ESCAPE);
        frame();
        const Button& button = buttonOf(leaving.leaving);
        moveMouse(button.normal.x + 20, button.normal.y + 10);
        frame();
        testing::internal::CaptureStderr();
        // Two presses 80 ms apart: SDL counts the second as the double click's.
        pressMouse();
        frame();
        releaseMouse();
        frame(4);
        SDL_Event second{};
        second.type = SDL_MOUSEBUTTONDOWN;
        second.button.button = SDL_BUTTON_LEFT;
        second.button.state = SDL_PRESSED;
        second.button.clicks = 2;
        second.button.x = button.normal.x + 20;
        second.button.y = button.normal.y + 10;
        SDL_PushEvent(&second);
        frame();
        releaseMouse();
        frame();
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(game->state.leaveQuestionOpen);
        EXPECT_TRUE(game->state.running);
        EXPECT_TRUE(game->state.playing());
        const LeaveQuestion& question = game->leaveQuestion;
        for (const Button* menuButton : {&game->menu.exitButton, &game->menu.titleButton}) {
            EXPECT_FALSE(overlaps(question.answers.yes.normal, menuButton->normal));
            EXPECT_FALSE(overlaps(question.answers.no.normal, menuButton->normal));
        }
        again();
    }

    SCOPED_TRACE("a press held on Yes's place while Enter on Exit asked");
    ASSERT_TRUE(spoil(Failure::fileInPlace));
    keyDown(SDLK_ESCAPE);
    frame();
    keyUp(SDLK_ESCAPE);
    // The pause menu has nothing there: the press waits, held, where Yes will stand.
    const int yesX = slotPanelX + 260 + 30;
    const int yesY = slotPanelY + 252 + 10;
    moveMouse(yesX, yesY);
    frame();
    pressMouse();
    frame();
    // The keyboard's walk to Exit, the last of the five buttons.
    keyDown(SDLK_UP);
    frame();
    keyUp(SDLK_UP);
    frame();
    ASSERT_EQ(game->pauseMenuFocus.focused, 4);
    testing::internal::CaptureStderr();
    keyDown(SDLK_RETURN);
    frame();
    keyUp(SDLK_RETURN);
    frame(5);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(game->state.leaveQuestionOpen);
    ASSERT_TRUE(pointInside(game->leaveQuestion.answers.yes.normal, yesX, yesY));
    releaseMouse();
    frame();
    EXPECT_TRUE(game->state.leaveQuestionOpen);
    EXPECT_TRUE(game->state.running);
    // The next press, on Yes, answers.
    pressMouse();
    frame();
    EXPECT_FALSE(game->state.running);
}
